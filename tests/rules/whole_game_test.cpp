#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "files/file_system.h"
#include "support/board_builder.h"

namespace qm {
namespace {

using test::CraftedBoard;

// The end of a game of scenario 7 on its own map, played by two people
// through the board's input: a move, an attack that costs the attacker a
// character, and a move whose direct attack takes the last darkpaw.
TEST(WholeGame, TwoPeoplePlayScenarioSevenToItsEnd) {
    CraftedBoard b(7, 1, false);
    const auto path = std::filesystem::temp_directory_path() /
                      ("quillmark-whole-game-" + std::to_string(::getpid()) + ".qmk");
    std::ofstream(path) << "GH\r\n";
    b.w.ports.files = RealFileSystem();
    b.w.g.GamePath = path.string();
    const std::string victory = b.w.g.VictoryText[1];
    ASSERT_FALSE(victory.empty());
    // Korvash's Slaves and the Pigmy Shrews against Glimp and one of his army.
    b.Place(6, 13, 10);
    b.Place(4, 13, 10);
    b.Place(9, 17, 10);
    b.Place(10, 18, 9);

    // Brightpaw moves three squares east.
    b.BeginMove(13, 10);
    EXPECT_EQ(b.Status(), "You have 7 mobility units.\nSelect your destination.");
    for (int x = 14; x <= 16; ++x) {
        ASSERT_EQ(b.Click(x, 10), InputResult::Done);
    }
    EXPECT_EQ(b.Status(), "You have 4 mobility units left.");
    EXPECT_EQ(b.Text(16, 10), "PS   KS   ");
    ASSERT_EQ(b.Press("cmdMove"), InputResult::Done);
    EXPECT_EQ(b.Status(), "It is Darkpaw's turn.");

    // Darkpaw attacks against the odds and loses Glimp.
    b.BeginAttack(17, 10);
    b.dialogs.answers = {Answer::Yes};
    b.QueueFaces({4});
    ASSERT_EQ(b.Click(16, 10), InputResult::Done);
    EXPECT_EQ(b.Status(), "Select the character which died in the attack.");
    EXPECT_EQ(b.w.v.chkItems[1].caption, "G  ");
    ASSERT_EQ(b.Tick(1, true), InputResult::Done);
    ASSERT_EQ(b.Press("cmdDoneSel"), InputResult::Done);
    EXPECT_EQ(b.Unit(9).X, 0);
    EXPECT_EQ(b.Text(17, 10), "");
    EXPECT_EQ(b.Status(), "It is Brightpaw's turn.");

    // Brightpaw walks round and runs into the last darkpaw.
    b.BeginMove(16, 10);
    b.Click(17, 10);
    b.Click(17, 9);
    b.dialogs.answers = {Answer::Yes};
    b.QueueFaces({1});
    EXPECT_EQ(b.Click(18, 9), InputResult::Ended);

    EXPECT_EQ(b.LastMessage().text, victory);
    EXPECT_EQ(b.LastMessage().buttons, Buttons::OK);
    EXPECT_EQ(b.Messages().at(b.Messages().size() - 2), "You rolled a 1 and won the attack!");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(b.w.ended);
    EXPECT_EQ(b.program.ended, 1);
    EXPECT_EQ(b.w.g.UnitsOnBoard[2], 0);

    // Nothing of the game runs any more.
    const auto shown = b.dialogs.messages.size();
    EXPECT_EQ(b.Click(18, 9), InputResult::Ended);
    EXPECT_EQ(CloseWindow(b.w), InputResult::Ended);
    EXPECT_EQ(b.dialogs.messages.size(), shown);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace qm
