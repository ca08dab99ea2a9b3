// A computer turn watched through `quillmark-cli play`, one tick at a time.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ai/move_choice.h"
#include "cli/commands.h"
#include "support/fake_ports.h"

namespace qm::cli {
namespace {

namespace fs = std::filesystem;

// A new game of Cinderfen with the darkpaw side played by the computer.
std::string NewCinderfenGame() {
    // Fills the name with spaces to exactly 54 characters, so the computer flag begins at the
    // 55th; resize would also cut a longer name.
    const auto line = [](std::string name, const char* computer) {
        name.resize(54, ' ');
        return name + computer + "\r\n";
    };
    // Four lines are enough for a new game: the scenario code, the two players and a 0, with no
    // positions of units.
    return "CF\r\n" + line("Brightpaw", "False") + line("Darkpaw", "True") + " 0 \r\n";
}

struct PlayRun {
    int status = 0;
    std::string transcript;
    std::string err;
    nlohmann::json state;
};

// Each Play call writes its own game and script and runs the tool from the start, so no run
// depends on the ticks of an earlier one.
class ComputerTurnThroughPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        folder_ = fs::temp_directory_path() / ("quillmark-ai-play-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Darkpaw to move first, then `ticks` ticks of the timer.
    PlayRun Play(int ticks) {
        const fs::path game = folder_ / "game.qmk";
        const fs::path script = folder_ / "turn.txt";
        std::ofstream(game, std::ios::binary) << NewCinderfenGame();
        std::ofstream s(script);
        s << "random 0.9\n";
        for (int k = 0; k < ticks; ++k) {
            s << "tick\n";
        }
        // The script must be closed, and so flushed to disk, before RunCli reads it. The game file
        // was written through a temporary stream that closed at the end of its statement.
        s.close();
        std::ostringstream out, err;
        PlayRun run;
        run.status = RunCli({"play", "--json", game.string(), script.string()}, out, err);
        run.transcript = out.str();
        run.err = err.str();
        // The state is printed after the transcript and starts with a brace at the beginning of a
        // line. The match is on the newline before it, hence the + 1 below.
        const auto json = run.transcript.find("\n{");
        if (json != std::string::npos) {
            // With exceptions turned off, malformed JSON gives a discarded value instead of a
            // throw, and the is_object check in the test then fails with the transcript shown.
            run.state = nlohmann::json::parse(run.transcript.substr(json + 1), nullptr, false);
        }
        return run;
    }

    // Both the status and the message must match, so a failure for some other reason is not
    // skipped but reaches the status assertion.
    bool PlayMissing(const PlayRun& run) {
        return run.status == kFailed && run.err.find("not available yet") != std::string::npos;
    }

    fs::path folder_;
};

TEST_F(ComputerTurnThroughPlay, EachTickIsOneClickOrPress) {
    test::FakeBoard start;
    start.SetUpScenario(3, 2);
    // The plan is computed directly on the same scenario first. If the planner chose another move,
    // the test stops here and not in a confusing mismatch of squares further down.
    const auto plan = PlanComputerMove(start.w.g);
    ASSERT_TRUE(plan);
    // Krask Bilge takes the boat three squares south to the searats.
    ASSERT_EQ(plan->FromX, 18);
    ASSERT_EQ(plan->FromY, 1);
    ASSERT_EQ(plan->Path, (std::vector<std::uint8_t>{kSouth, kSouth, kSouth}));

    struct AfterTicks {
        int ticks;
        bool highlight;
        int x, y;  // the square under the highlight
    };
    // Tick 1 presses Move, 2 clicks the origin, 3 presses Done Selecting, 4 to 6 click the three
    // squares of the path, and 7 presses Done Moving. Tick 3 is a press, so the highlight stays on
    // the origin.
    const AfterTicks cases[] = {
        {1, false, 0, 0}, {2, true, 18, 1}, {3, true, 18, 1}, {4, true, 18, 2},
        {5, true, 18, 3}, {6, true, 18, 4}, {7, false, 0, 0},
    };
    for (const AfterTicks& c : cases) {
        const PlayRun run = Play(c.ticks);
        if (PlayMissing(run)) {
            GTEST_SKIP() << "quillmark-cli play is not part of this build yet";
        }
        ASSERT_EQ(run.status, kSuccess) << run.err << run.transcript;
        ASSERT_TRUE(run.state.is_object()) << run.transcript;
        const auto& h = run.state["controls"]["shpHighlight"];
        EXPECT_EQ(h["visible"], c.highlight) << c.ticks << " ticks";
        if (c.highlight) {
            // For (18, 4) this gives left 12960 - 605 = 12355 and top 3840 - 855 = 2985.
            EXPECT_EQ(h["left"], 720 * c.x - 605) << c.ticks << " ticks";
            EXPECT_EQ(h["top"], 960 * c.y - 855) << c.ticks << " ticks";
        }
        const auto& krask = run.state["units"][12];
        const auto& boat = run.state["units"][21];
        const bool moved = c.ticks >= 6;
        // The unit starts in row 1 and goes one row south on each of ticks 4, 5 and 6, then stays
        // in row 4.
        EXPECT_EQ(krask["y"], moved ? 4 : (c.ticks == 5 ? 3 : (c.ticks == 4 ? 2 : 1)))
            << c.ticks << " ticks";
        EXPECT_EQ(boat["y"], krask["y"]) << "the boat goes with its crew";
        EXPECT_EQ(run.state["currentSide"], c.ticks >= 7 ? 1 : 2) << c.ticks << " ticks";
    }
}

TEST_F(ComputerTurnThroughPlay, TheTranscriptShowsEveryTick) {
    const PlayRun run = Play(8);
    if (PlayMissing(run)) {
        GTEST_SKIP() << "quillmark-cli play is not part of this build yet";
    }
    ASSERT_EQ(run.status, kSuccess) << run.err;
    const std::string& t = run.transcript;
    const std::string inOrder[] = {
        "> tick\nstatus \"You are currently in move mode.\\nSelect the square you will be "
        "starting your move from.\"\n",
        "> tick\nstatus \"Choose the item(s) you would like to move.\"\n",
        "> tick\nstatus \"You have 4 mobility units.\\nSelect your destination.\"\n",
        "> tick\nstatus \"You have 3 mobility units left.\"\n",
        "> tick\nstatus \"You have 2 mobility units left.\"\n",
        "> tick\nstatus \"You stepped into a square with characters from your side.\\nYour move "
        "is finished. Click Done &Moving.\"\n",
        "> tick\nstatus \"It is Brightpaw's turn.\"\n",
        "> tick\n",  // Brightpaw's turn: the timer is off and nothing happens
    };
    // Each search begins where the last match ended, so the pieces must come in this order, and a
    // repeated "> tick" cannot be matched twice at the same place.
    std::size_t at = 0;
    for (const std::string& piece : inOrder) {
        const std::size_t found = t.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "missing, in order: " << piece << "\n" << t;
        at = found + piece.size();
    }
}

}  // namespace
}  // namespace qm::cli
