/*
 * Opens real game files on a faked board and checks the state, the view and the messages that
 * result. A test writes its file, queues the answers and random numbers that the load will use up,
 * and then opens the board, as all questions are asked inside that call. A broken file brings up a
 * choice of Retry and Cancel: Cancel ends the program, Retry reads the file again. The retry tests
 * therefore change the file from within the dialog.
 */
#include <gtest/gtest.h>

#include "board/board_files_fixture.h"
#include "board/lifecycle.h"
#include "files/game_file_samples.h"
#include "files/user_settings.h"
#include "scenarios/scenario_catalogue.h"

namespace qm {
namespace {

using test::FullGameLines;
using test::JoinCrLf;
using test::PlayerLine;

// Four lines make a game that has not begun: the scenario, the player of side 1, the player of
// side 2, and a 0 with no saved position after it.
std::string NewGame(const std::string& code, bool computer1 = false, bool computer2 = false) {
    return JoinCrLf({code, PlayerLine("Hazel", computer1), PlayerLine("Rook", computer2), " 0 "});
}

class LoadGameTest : public test::BoardFilesTest {};

TEST_F(LoadGameTest, ANewGameStartsFromTheSetUpWithARandomSide) {
    struct Case {
        double r;
        bool computer1, computer2;
        std::uint8_t side;
        bool timer;
    };
    // The draw picks the side: 0.49 gives side 1 and 0.51 gives side 2. The timer runs if the
    // computer plays the side drawn, so with the computer on side 1, 0.49 starts it and 0.51 does
    // not.
    const Case cases[] = {
        {0.2, false, false, 1, false}, {0.7, false, false, 2, false}, {0.49, true, false, 1, true},
        {0.51, true, false, 2, false}, {0.99, false, true, 2, true},
    };
    for (const Case& c : cases) {
        // A fresh board for each case keeps state and queued numbers from carrying over. The
        // fixture gives real files to its own board alone, so this one needs them set too.
        test::FakeBoard board;
        board.w.ports.files = RealFileSystem();
        board.random.Queue(c.r);
        const std::string path = Put("new.qmk", NewGame("GH", c.computer1, c.computer2));
        board.w.g.FileTitle = "new.qmk";
        board.w.g.GamePath = path;
        ASSERT_EQ(OpenGame(board.w), InputResult::Done);
        const GameState& g = board.w.g;
        EXPECT_EQ(g.ScenarioId, 7);
        EXPECT_EQ(g.CurrentSide, c.side) << c.r;
        EXPECT_EQ(board.w.v.tmrAI.enabled, c.timer) << c.r;
        EXPECT_EQ(board.w.v.status(), "It is " + g.PlayerName[c.side] + "'s turn.");
        EXPECT_EQ(g.ComputerPlays[1], c.computer1);
        EXPECT_TRUE(board.w.newGameFile);
        EXPECT_TRUE(board.dialogs.messages.empty());

        // The expected position comes from running the set-up of scenario 7 on a separate state,
        // so the test holds no copy of the roster or the terrain.
        GameState setUp;
        BoardView v;
        InitTerrainRules(setUp.TerrainRules);
        SetUpScenario(setUp, v, 7);
        EXPECT_EQ(g.Units, setUp.Units);
        EXPECT_EQ(g.Terrain, setUp.Terrain);
        EXPECT_EQ(g.UnitsOnBoard, setUp.UnitsOnBoard);
    }
}

TEST_F(LoadGameTest, TheCaptionIsBuiltFromScenarioFileAndPlayers) {
    struct Case {
        std::string code;
        std::string caption;
    };
    // A known code puts the scenario's title in front of "Quillmark". ZZ has no title, and the
    // word then appears twice.
    const Case cases[] = {
        {"KN", "The Kestrel Night Quillmark - g.qmk (Hazel vs. Rook)"},
        {"AL", "Ashen Lantern Quillmark - g.qmk (Hazel vs. Rook)"},
        {"ZZ", "Quillmark Quillmark - g.qmk (Hazel vs. Rook)"},
    };
    for (const Case& c : cases) {
        test::FakeBoard board;
        board.w.ports.files = RealFileSystem();
        board.w.g.FileTitle = "g.qmk";
        board.w.g.GamePath = Put("g.qmk", NewGame(c.code));
        ASSERT_EQ(OpenGame(board.w), InputResult::Done);
        EXPECT_EQ(board.w.v.caption, c.caption);
    }
}

TEST_F(LoadGameTest, AnUnknownCodeOpensAnEmptyBoard) {
    Put("g.qmk", NewGame("ZZ"));
    ASSERT_EQ(Open("g.qmk"), InputResult::Done);
    EXPECT_EQ(w.g.ScenarioId, 0);
    EXPECT_EQ(w.g.Units, GameState{}.Units);
    // An unknown code is still no scenario number, so there is nothing to convert and no warning.
    EXPECT_FALSE(w.v.mnuConvertFile.visible);
    EXPECT_TRUE(fb.dialogs.messages.empty());
}

TEST_F(LoadGameTest, AScenarioNumberWarnsOnceAndOffersConversion) {
    // The leading space does not matter: " 7" is read as scenario number 7.
    Put("old.qmk", JoinCrLf(FullGameLines(" 7", {{15, 4, 4}})));
    ASSERT_EQ(Open("old.qmk"), InputResult::Done);
    EXPECT_EQ(w.g.ScenarioId, 7);
    ASSERT_EQ(fb.dialogs.messages.size(), 1u);
    const MessageRequest& m = fb.dialogs.messages[0];
    EXPECT_EQ(m.title, "Quillmark");
    EXPECT_EQ(m.buttons, Buttons::OK);
    EXPECT_EQ(m.icon, Icon::None);
    EXPECT_EQ(m.text,
              "The file may be loaded with the incorrect scenario. If it appears that the loaded "
              "scenario is incorrect, select the Convert File menu item from the Tools menu.");
    EXPECT_TRUE(w.v.mnuConvertFile.visible);
    EXPECT_EQ(w.g.TerrainAt(15, 4), 4);
    // The file carries a saved position, so it does not count as a new game.
    EXPECT_FALSE(w.newGameFile);
}

TEST_F(LoadGameTest, AFullGameShowsItsSavedPart) {
    // Each triple is column, row and terrain code: {8, 7, 4} puts terrain 4 on column 8, row 7, as
    // checked below.
    Put("g.qmk", JoinCrLf(FullGameLines("HE", {{8, 7, 4}, {15, 7, 8}})));
    ASSERT_EQ(Open("g.qmk"), InputResult::Done);
    EXPECT_EQ(w.g.CurrentSide, 2);
    EXPECT_EQ(w.g.UnitsOnBoard[1], 3);
    EXPECT_EQ(w.g.Units[1].X, 1);
    EXPECT_EQ(w.g.Units[1].Y, 2);
    EXPECT_EQ(w.g.TerrainAt(8, 7), 4);
    EXPECT_EQ(w.g.ClickX, 15);
    EXPECT_EQ(w.g.ClickY, 7);
    EXPECT_TRUE(w.g.ComputerPlays[2]);
    EXPECT_TRUE(w.v.tmrAI.enabled) << "the computer plays the side to move";
    EXPECT_EQ(w.v.status(), "It is Rook's turn.");
    EXPECT_EQ(w.v.cell(1, 2).text, w.g.Units[1].Code + "  ");
    EXPECT_EQ(w.v.cell(8, 7).background, LookOfTerrain(4).background);
}

TEST_F(LoadGameTest, MenuMarksComeFromTheSystemAndTheSettings) {
    Put("g.qmk", NewGame("AL"));
    fb.fileTypes.registered = true;
    // The setting is stored as text under a key made from the login, and has to be there before
    // the load reads it.
    fb.settings.values[{"Quillmark", "Summary", UserKeyOf(fb.platform.login)}] = "False";
    ASSERT_EQ(Open("g.qmk"), InputResult::Done);
    EXPECT_TRUE(w.v.mnuQMK.checked);
    EXPECT_FALSE(w.v.mnuSummary.checked);
}

TEST_F(LoadGameTest, ALoadDropsTheComputersPlanAndThePreviousGame) {
    Put("g.qmk", NewGame("BOT"));
    // Leftovers of an earlier game, planted in the plan, the move mode and the units, each of
    // which the load has to clear or overwrite.
    w.plan.PlanActive = true;
    w.g.MoveMode = true;
    w.g.Units[24].Name = "left over";
    ASSERT_EQ(Open("g.qmk"), InputResult::Done);
    EXPECT_FALSE(w.plan.PlanActive);
    EXPECT_FALSE(w.g.MoveMode);
    EXPECT_NE(w.g.Units[24].Name, "left over");
}

// The number is the one expected in the title of the message, as in "Error 3".
struct BrokenFile {
    const char* name;
    std::string bytes;
    int number;
};

void PrintTo(const BrokenFile& b, std::ostream* os) {
    *os << b.name;
}

// Lines count from 1 here, so Broken(20, " x ") replaces lines[19]. at() throws for a line the
// sample does not have, where operator[] would write out of bounds.
std::string Broken(std::size_t line, const std::string& text) {
    auto lines = FullGameLines("AL", {{15, 7, 7}, {16, 7, 7}});
    lines.at(line - 1) = text;
    return JoinCrLf(lines);
}

// Adds the parameter interface by itself, because TestWithParam would bring in ::testing::Test a
// second time beside the one from the fixture.
class LoadFailureTest : public test::BoardFilesTest,
                        public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(LoadFailureTest, OffersRetryAndCancelAndNothingElse) {
    const BrokenFile& b = GetParam();
    Put("bad.qmk", b.bytes);
    // Cancel ends the load at the first question; Retry would read the same broken file and ask
    // again.
    fb.dialogs.answers = {Answer::Cancel};
    EXPECT_EQ(Open("bad.qmk"), InputResult::Ended);
    ASSERT_EQ(fb.dialogs.messages.size(), 1u);
    const MessageRequest& m = fb.dialogs.messages[0];
    EXPECT_EQ(m.title, "Error " + std::to_string(b.number));
    EXPECT_EQ(m.buttons, Buttons::RetryCancel);
    EXPECT_EQ(m.icon, Icon::None);
    // rfind limited to position 0 tests how the text begins. With two line breaks the message has
    // three lines: this heading, the reason, and the path, which the next check takes from behind
    // the last break.
    EXPECT_EQ(m.text.rfind("Invalid game format\n", 0), 0u) << m.text;
    EXPECT_EQ(m.text.substr(m.text.rfind('\n') + 1), dir.File("bad.qmk"));
    EXPECT_EQ(std::count(m.text.begin(), m.text.end(), '\n'), 2);
    EXPECT_TRUE(w.ended);
    EXPECT_EQ(fb.program.ended, 1);
    EXPECT_EQ(w.v.status(), "") << "no half-loaded board";
    EXPECT_FALSE(w.v.tmrAI.enabled);
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            ASSERT_EQ(w.v.cell(x, y).text, "") << "no half-loaded board";
        }
    }
}

// Apart from ThreeLines, which breaks off before its fourth line, each case spoils one line of a
// good file, so the error number belongs to that fault alone. " x " is no number and gives 3,
// while " 300 " is a number outside its range and gives 4.
INSTANTIATE_TEST_SUITE_P(EveryFault, LoadFailureTest,
                         ::testing::Values(BrokenFile{"ThreeLines", "AL\r\nA\r\nB\r\n", 2},
                                           BrokenFile{"NotANumber", Broken(20, " x "), 3},
                                           BrokenFile{"OutOfRange", Broken(20, " 300 "), 4},
                                           BrokenFile{"SquareOutside", Broken(56, " 19 "), 5},
                                           BrokenFile{"ScenarioLine", Broken(1, "?"), 6},
                                           BrokenFile{"EmptyScenarioLine", Broken(1, "   "), 6},
                                           BrokenFile{"UnitOffBoard", Broken(7, " 40 "), 7},
                                           BrokenFile{"TerrainCode", Broken(58, " 9 "), 8},
                                           BrokenFile{"Side", Broken(4, " 4 "), 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadGameTest, AMissingFileCannotBeOpened) {
    fb.dialogs.answers = {Answer::Cancel};
    EXPECT_EQ(Open("missing.qmk"), InputResult::Ended);
    ASSERT_EQ(Titles(), std::vector<std::string>{"Error 1"});
    EXPECT_NE(fb.dialogs.messages[0].text.find("no such file or directory"), std::string::npos)
        << fb.dialogs.messages[0].text;
}

// The player mends the file while the message is up, then retries.
class MendingDialogs : public test::FakeDialogs {
  public:
    std::function<void()> mend;
    Answer ShowMessage(const MessageRequest& request) override {
        // Mending waits for the Retry question, so the warning about an old scenario number does
        // not trigger it. It runs before the answer is returned, and the retry therefore finds the
        // new bytes.
        if (request.buttons == Buttons::RetryCancel && mend) {
            mend();
        }
        return FakeDialogs::ShowMessage(request);
    }
};

TEST_F(LoadGameTest, RetryAfterTheFileIsMendedLoadsIt) {
    MendingDialogs dialogs;
    // From here on the messages land in this object, so the checks read dialogs.messages and not
    // fb.dialogs.
    w.ports.dialogs = dialogs;
    const std::string good = JoinCrLf(FullGameLines("AL", {{15, 7, 0}, {16, 7, 7}}));
    // Half of the bytes break off inside the saved position, so the first attempt fails.
    Put("g.qmk", good.substr(0, good.size() / 2));
    dialogs.mend = [&] { Put("g.qmk", good); };
    dialogs.answers = {Answer::Retry};
    ASSERT_EQ(Open("g.qmk"), InputResult::Done);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(w.g.TerrainAt(15, 7), 0);
    EXPECT_EQ(w.v.caption, "Ashen Lantern Quillmark - g.qmk (Hazel vs. Rook)");
    EXPECT_EQ(w.v.status(), "It is Rook's turn.");
}

TEST_F(LoadGameTest, ARetryKeepsTheScenarioAlreadyChosen) {
    MendingDialogs dialogs;
    w.ports.dialogs = dialogs;
    auto lines = FullGameLines("4", {{1, 9, 0}});
    // Index 10 is the eleventh line, well behind the scenario line: the scenario is already chosen
    // when the load fails.
    lines.at(10) = " x ";
    Put("old.qmk", JoinCrLf(lines));
    dialogs.mend = [&] {
        // The first line is no longer read: the scenario stays 4.
        auto mended = FullGameLines("GH", {{1, 9, 0}});
        Put("old.qmk", JoinCrLf(mended));
    };
    // Answers are used in the order of the questions: OK for the scenario warning, then Retry for
    // the error.
    dialogs.answers = {Answer::OK, Answer::Retry};
    ASSERT_EQ(Open("old.qmk"), InputResult::Done);
    EXPECT_EQ(w.g.ScenarioId, 4);
    ASSERT_EQ(dialogs.messages.size(), 2u) << "the incorrect-scenario message comes once";
    EXPECT_EQ(dialogs.messages[0].title, "Quillmark");
    EXPECT_EQ(dialogs.messages[1].title, "Error 3");
    EXPECT_TRUE(w.v.mnuConvertFile.visible);
    EXPECT_EQ(w.v.caption, "Dawn Of Spears Quillmark - old.qmk (Hazel vs. Rook)");
}

// The first attempt had built its caption before it failed; the retry
// builds the caption anew, also where no scenario title replaces it.
TEST_F(LoadGameTest, ARetriedLoadBuildsItsCaptionOnce) {
    struct Case {
        const char* code;
        const char* caption;
    };
    const Case cases[] = {
        {"ZZ", "Quillmark Quillmark - g.qmk (Hazel vs. Rook)"},
        {"AL", "Ashen Lantern Quillmark - g.qmk (Hazel vs. Rook)"},
    };
    for (const Case& c : cases) {
        MendingDialogs dialogs;
        // The same window serves both cases, so the second one loads over the game of the first.
        w.ports.dialogs = dialogs;
        auto lines = FullGameLines(c.code, {{15, 7, 0}, {16, 7, 7}});
        const std::string good = JoinCrLf(lines);
        // Spoiled after good was joined; the other way round, the mended file would be broken as
        // well.
        lines.at(10) = " x ";
        Put("g.qmk", JoinCrLf(lines));
        dialogs.mend = [&] { Put("g.qmk", good); };
        dialogs.answers = {Answer::Retry};
        ASSERT_EQ(Open("g.qmk"), InputResult::Done) << c.code;
        EXPECT_EQ(dialogs.messages.size(), 1u) << c.code;
        EXPECT_EQ(w.v.caption, c.caption);
    }
}

TEST_F(LoadGameTest, RetryingAFileThatStaysBrokenAsksAgain) {
    Put("bad.qmk", "AL\r\n");
    // One answer for each attempt: the two retries read the unchanged file and fail alike, and
    // Cancel ends the third.
    fb.dialogs.answers = {Answer::Retry, Answer::Retry, Answer::Cancel};
    EXPECT_EQ(Open("bad.qmk"), InputResult::Ended);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Error 2", "Error 2", "Error 2"}));
    // The failed attempts leave nothing of the file or the players in the caption.
    EXPECT_EQ(w.v.caption, "Quillmark");
}

}  // namespace
}  // namespace qm
