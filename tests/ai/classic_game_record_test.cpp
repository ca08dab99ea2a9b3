// One game of the classic opponent against itself, compared turn by turn
// with the game as it was recorded: every square reached, every unit lost.
// The order in which equal paths and moves are ranked decides which move
// the classic opponent takes, so a change there shows here at the turn it
// first makes a difference.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "board/board_input.h"
#include "board/strength_commands.h"
#include "cli/selfplay_ports.h"
#include "support/fake_ports.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

const std::string kRecord =
    std::string(QM_SOURCE_DIR) + "/tests/ai/golden/classic_against_classic_hollow_exile.txt";

// The roster entries whose square changed, as "entry:x,y".
std::string Changes(const GameState& before, const GameState& after) {
    std::string line;
    for (std::size_t k = 1; k <= kRosterSize; ++k) {
        const UnitRecord& a = before.Units.at(k);
        const UnitRecord& b = after.Units.at(k);
        if (a.X != b.X || a.Y != b.Y) {
            line += ' ';
            line += std::to_string(k);
            line += ':';
            line += std::to_string(b.X);
            line += ',';
            line += std::to_string(b.Y);
        }
    }
    return line;
}

// Hollow Exile, brightpaw first, the die's faces from a fixed generator:
// each turn one line, "T side S:" and the squares its move changed.
std::string PlayRecordedGame() {
    test::FakeBoard b;
    cli::SelfplayDialogs dialogs({});
    b.w.ports.dialogs = dialogs;
    b.random = QueuedRandom(2);
    b.SetUpScenario(8, 1);
    b.w.g.ComputerPlays = {false, true, true};
    SaveStrengthOption(b.w, ComputerStrength::Classic);
    b.w.v.tmrAI.enabled = true;
    std::ostringstream record;
    GameState before = b.w.g;
    int turn = 1;
    for (int tick = 0; tick < 20000 && turn <= 120 && !b.w.ended; ++tick) {
        const std::uint8_t side = b.w.g.CurrentSide;
        TimerTick(b.w);
        if (b.w.ended || b.w.g.CurrentSide != side) {
            record << turn << " side " << int{side} << ":" << Changes(before, b.w.g) << "\n";
            before = b.w.g;
            ++turn;
        }
    }
    record << (b.w.ended ? "won" : "unfinished") << "\n";
    return record.str();
}

TEST(ClassicAgainstClassic, PlaysTheRecordedGameMoveByMove) {
    const std::string played = PlayRecordedGame();
    const std::string recorded = test::ReadBytes(kRecord);
    ASSERT_FALSE(recorded.empty()) << "no record at " << kRecord << "; this game:\n" << played;
    std::istringstream a(played), e(recorded);
    std::string got, want;
    for (int line = 1; std::getline(e, want); ++line) {
        ASSERT_TRUE(std::getline(a, got)) << "the game ended before line " << line;
        ASSERT_EQ(got, want) << "first difference at line " << line;
    }
    EXPECT_FALSE(std::getline(a, got)) << "the game went on past the record: " << got;
}

}  // namespace
}  // namespace qm
