/*
 * Checks passing the turn and counting the units, including how the program ends when a side has
 * none left. ShowTurn switches sides when asked to, writes the status line and sets the computer's
 * timer. RecountUnits tallies each side from the roster and, on a zero, shows the victory text,
 * deletes the saved game and throws ProgramEnded. Input arriving after that returns
 * InputResult::Ended and changes nothing the tests look at.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "files/file_system.h"
#include "rules/turn_flow.h"
#include "support/board_builder.h"

namespace qm {
namespace {

using test::CraftedBoard;

// The last character alone decides: s or S takes a bare apostrophe, anything else takes 's. "Ross
// " ends in a space and so gets 's, as does the empty name, which has no last character to look
// at.
TEST(ShowTurn, ThePossessiveFollowsTheName) {
    struct Case {
        const char* name;
        const char* status;
    };
    const Case cases[] = {
        {"Otters", "It is Otters' turn."}, {"MOLES", "It is MOLES' turn."},
        {"Hare", "It is Hare's turn."},    {"Bess", "It is Bess' turn."},
        {"Ross ", "It is Ross 's turn."},  {"", "It is 's turn."},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        b.w.g.PlayerName[2] = c.name;
        ShowTurn(b.w, true);
        EXPECT_EQ(b.Status(), c.status);
        EXPECT_EQ(b.w.g.CurrentSide, 2);
    }
}

TEST(ShowTurn, WithoutPassingOnlyTheStatusIsShown) {
    CraftedBoard b;
    b.w.g.PlayerName[1] = "Moss";
    ShowTurn(b.w, false);
    EXPECT_EQ(b.w.g.CurrentSide, 1);
    EXPECT_EQ(b.Status(), "It is Moss' turn.");
}

TEST(ShowTurn, WakesTheComputerOnlyOnItsTurn) {
    struct Case {
        std::uint8_t from;
        bool computer1, computer2;
        bool timer;
    };
    // The timer follows the side receiving the turn, not the one giving it up. In {2, false, true,
    // false} the turn goes from 2 to 1, and side 1 is a person, so the timer stays off although
    // side 2 is a computer.
    const Case cases[] = {
        {1, false, true, true},  {2, false, true, false}, {2, true, false, true},
        {1, true, false, false}, {1, true, true, true},   {1, false, false, false},
    };
    for (const Case& c : cases) {
        CraftedBoard b(7, c.from);
        b.w.g.ComputerPlays[1] = c.computer1;
        b.w.g.ComputerPlays[2] = c.computer2;
        ShowTurn(b.w, true);
        EXPECT_EQ(b.w.v.tmrAI.enabled, c.timer)
            << "from " << int(c.from) << " computer " << c.computer1 << c.computer2;
    }
}

TEST(RecountUnits, CountingStopsAtTheFirstPieceOfNoSide) {
    CraftedBoard b;
    for (int u = 1; u <= 4; ++u) {
        // u % 2 + 1 alternates the sides 2, 1, 2, 1, giving two units each. Entry 5 has side 0 and
        // stops the count; were entries 6 and 7 reached, each total would be 3.
        b.Put(u, {"Unit", "U", static_cast<std::uint8_t>(u % 2 + 1)}, u, 1);
    }
    b.Put(5, {"Boat", "BT", 0, 0, 0, 0}, 5, 1);
    b.Put(6, {"Late", "L", 1}, 6, 1);  // behind a transport piece: never counted
    b.Put(7, {"Late", "L", 2}, 7, 1);
    RecountUnits(b.w);
    EXPECT_EQ(b.w.g.UnitsOnBoard[1], 2);
    EXPECT_EQ(b.w.g.UnitsOnBoard[2], 2);
}

TEST(RecountUnits, UnitsOffTheBoardDoNotCountWhateverTheirRow) {
    CraftedBoard b;
    b.Put(1, {"Unit", "U", 1}, 3, 3);
    b.Put(2, {"Unit", "U", 2}, 4, 3);
    // X 0 alone marks a piece as off the board, so row 7 does not make it count.
    b.Put(3, {"Gone", "G", 2}, 0, 7);
    RecountUnits(b.w);
    EXPECT_EQ(b.w.g.UnitsOnBoard[2], 1);
}

class GameEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep tests running at the same time from deleting each
        // other's file.
        path = std::filesystem::temp_directory_path() /
               ("quillmark-end-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".qmk");
        std::ofstream(path) << "GH\r\n";
        b.w.ports.files = RealFileSystem();
        b.w.g.GamePath = path.string();
        b.w.g.VictoryText[1] = "Brightpaw wins.";
        b.w.g.VictoryText[2] = "Darkpaw wins.";
    }
    // Removing a file that is already gone is not an error here, so this also works after the
    // game's end has deleted it.
    void TearDown() override { std::filesystem::remove(path); }
    std::filesystem::path path;
    CraftedBoard b;
};

TEST_F(GameEnd, TheLastUnitOfASideEndsTheProgram) {
    struct Case {
        int side1, side2;
        const char* text;
    };
    // With both sides at zero, the darkpaw text is the one shown.
    const Case cases[] = {
        {1, 0, "Brightpaw wins."}, {0, 1, "Darkpaw wins."}, {0, 0, "Darkpaw wins."}};
    for (const Case& c : cases) {
        CraftedBoard board;
        board.w.ports.files = RealFileSystem();
        board.w.g.GamePath = path.string();
        board.w.g.VictoryText = b.w.g.VictoryText;
        // Written again for each case, because the previous case's ending deleted it and the check
        // below needs a file that was really there.
        std::ofstream(path) << "GH\r\n";
        if (c.side1 != 0) {
            board.Put(1, {"Unit", "U", 1}, 3, 3);
        }
        if (c.side2 != 0) {
            board.Put(2, {"Unit", "U", 2}, 4, 3);
        }
        EXPECT_THROW(RecountUnits(board.w), ProgramEnded);
        ASSERT_EQ(board.Messages().size(), 1u);
        EXPECT_EQ(board.LastMessage().text, c.text);
        EXPECT_EQ(board.LastMessage().buttons, Buttons::OK);
        EXPECT_EQ(board.LastMessage().title, "Quillmark");
        EXPECT_EQ(board.LastMessage().icon, Icon::None);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(board.w.ended);
        EXPECT_EQ(board.program.ended, 1);
        EXPECT_FALSE(board.w.v.tmrAI.enabled);
    }
}

TEST_F(GameEnd, NothingRunsAfterTheEnd) {
    b.Put(1, {"Unit", "U", 1}, 3, 3);
    EXPECT_THROW(RecountUnits(b.w), ProgramEnded);
    // Counted after the ending's own message, so an equal count later proves that the three inputs
    // showed no further one.
    const auto messages = b.dialogs.messages.size();
    EXPECT_EQ(b.Press("cmdMove"), InputResult::Ended);
    EXPECT_EQ(b.Click(3, 3), InputResult::Ended);
    EXPECT_EQ(CloseWindow(b.w), InputResult::Ended);
    EXPECT_EQ(b.dialogs.messages.size(), messages);
    EXPECT_FALSE(std::filesystem::exists(path)) << "no save after the end";
}

TEST_F(GameEnd, AFileThatCannotBeDeletedStillEndsTheProgram) {
    // The folder does not exist, so there is nothing to delete, yet the ending must still run
    // through to ProgramEnded.
    b.w.g.GamePath = (path.parent_path() / "no-such-folder" / "gone.qmk").string();
    b.Put(1, {"Unit", "U", 1}, 3, 3);
    EXPECT_THROW(RecountUnits(b.w), ProgramEnded);
    EXPECT_TRUE(b.w.ended);
}

}  // namespace
}  // namespace qm
