/*
 * Presses lblStatus, which brings a welcome, a prompt for a piece of music and a farewell, with a
 * message in between if the music cannot be played. The cases vary the typed answer and whether
 * the player starts. Around the press the test compares status, units and cell texts, because the
 * greeting must not touch the game.
 */
#include "board/greeting.h"

#include <gtest/gtest.h>

#include "board/board_input.h"
#include "support/fake_ports.h"

namespace qm {
namespace {

using test::FakeBoard;

// An empty played means the player was not called at all, and then playerStarts has no effect.
struct MusicCase {
    const char* name;
    std::optional<std::string> typed;  // nullopt: the box is cancelled
    bool playerStarts;
    std::vector<std::string> played;
    std::vector<std::string> messages;
};

void PrintTo(const MusicCase& c, std::ostream* os) {
    *os << c.name;
}

class Greeting : public ::testing::TestWithParam<MusicCase> {};

TEST_P(Greeting, OffersMusicAndLeavesTheGameAlone) {
    const MusicCase& c = GetParam();
    FakeBoard b;
    // A filled board, so that an unwanted change has something to show up in.
    b.SetUpScenario(4);
    b.dialogs.texts.push_back(c.typed);
    b.desktop.playerStarts = c.playerStarts;
    // These three are copies taken before the press; references would follow the change they are
    // meant to reveal.
    const std::string status = b.w.v.status();
    const auto units = b.w.g.Units;
    const auto cells = b.w.v.cells;

    ASSERT_EQ(PressControl(b.w, "lblStatus"), InputResult::Done);

    EXPECT_EQ(b.desktop.played, c.played);
    EXPECT_EQ(b.dialogs.MessageTexts(), c.messages);
    EXPECT_EQ(b.dialogs.textPrompts, std::vector<std::string>{kGreetingMusicPrompt});
    EXPECT_EQ(b.desktop.authorShown, 1);
    EXPECT_EQ(b.w.v.status(), status);
    EXPECT_EQ(b.w.g.Units, units);
    // Columns and rows count from 1, so index 0 is left out.
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            EXPECT_EQ(b.w.v.cell(x, y).text, cells[x][y].text);
        }
    }
}

// A typed path reaches the player unaltered, even "--help", while three spaces count as no path.
// In the last case "tune.mp3" is still listed as played, since the fake records the attempt
// although the player does not start.
INSTANTIATE_TEST_SUITE_P(
    Answers, Greeting,
    ::testing::Values(
        MusicCase{"PathAsTyped",
                  "/home/me/My Music/march.ogg",
                  true,
                  {"/home/me/My Music/march.ogg"},
                  {kGreetingWelcome, kGreetingFarewell}},
        MusicCase{"OptionLookingPathIsStillOnePath",
                  "--help",
                  true,
                  {"--help"},
                  {kGreetingWelcome, kGreetingFarewell}},
        MusicCase{"BlankIsNoMusic", "   ", true, {}, {kGreetingWelcome, kGreetingFarewell}},
        MusicCase{"EmptyIsNoMusic", "", true, {}, {kGreetingWelcome, kGreetingFarewell}},
        MusicCase{"CancelIsNoMusic", std::nullopt, true, {}, {kGreetingWelcome, kGreetingFarewell}},
        MusicCase{"NoPlayerIsSaid",
                  "tune.mp3",
                  false,
                  {"tune.mp3"},
                  {kGreetingWelcome, kGreetingMusicFailed, kGreetingFarewell}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GreetingWithoutDesktop, StillGreetsAndSaysTheMusicCannotPlay) {
    FakeBoard b;
    // With no desktop port a typed path ends in the same message as a player that does not start.
    b.w.ports.desktop = nullptr;
    b.dialogs.texts.push_back("tune.mp3");
    ASSERT_EQ(PressControl(b.w, "lblStatus"), InputResult::Done);
    EXPECT_EQ(
        b.dialogs.MessageTexts(),
        (std::vector<std::string>{kGreetingWelcome, kGreetingMusicFailed, kGreetingFarewell}));
}

}  // namespace
}  // namespace qm
