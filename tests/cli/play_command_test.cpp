/*
 * Runs the play command on small game files with short scripts, then checks exit status,
 * transcript, error text and the bytes left on disk. Put writes a file into the test's folder, and
 * Play takes that file, the script text and extra options. Script lines at the head that queue
 * random numbers, answers or inputs are taken before the game loads, so they can feed questions
 * raised by loading; the other actions run afterwards. Across the cases, status 0 is a finished
 * run, 1 a failed load or script error, 2 a wrong command line and 3 a question with no answer
 * queued.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"
#include "cli/transcript.h"
#include "files/game_file_samples.h"

namespace qm {
namespace {

using test::FullGameLines;
using test::JoinCrLf;
using test::PlayerLine;
using test::ReadBytes;

// Loads with Rook to move and is already in the form the program writes, so a save without changes
// gives back the same bytes. Several tests depend on that.
const std::string kGame = JoinCrLf(FullGameLines("AL", {{15, 7, 7}, {16, 7, 2}}));
// The closing 0 stands where a started game holds 1 or 2, so loading has to draw a random number
// to choose the first side.
const std::string kNewGame =
    JoinCrLf({"AL", PlayerLine("Hazel", false), PlayerLine("Rook", false), " 0 "});
// Raised while loading a file whose first line is a number instead of a letter code. The text ends
// with the answer, so it matches only when OK was given.
const std::string kIncorrect =
    "message \"Quillmark\" OK \"The file may be loaded with the incorrect scenario. If it "
    "appears that the loaded scenario is incorrect, select the Convert File menu item from the "
    "Tools menu.\" -> OK\n";

class PlayTest : public test::CliTest {};

TEST_F(PlayTest, ReportsRefusedControlsAndSavesOnClose) {
    Put("g.qmk", kGame);
    // The comment and the blank line leave no echo, and the spaces around the cmdSeeTerDet line
    // are trimmed in its echo. A refused control is told in the transcript but does not stop the
    // script, so the status stays 0.
    const auto r = Play("g.qmk",
                        "# refused: hidden in this scenario\n"
                        "press mnuConvertFile\n"
                        "\n"
                        "check 3 1\n"
                        "  press cmdSeeTerDet 8  \n"
                        "press mnuSave\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "status \"It is Rook's turn.\"\n"
              "> press mnuConvertFile\n"
              "refused mnuConvertFile\n"
              "> check 3 1\n"
              "refused chkItems 3\n"
              "> press cmdSeeTerDet 8\n"
              "refused cmdSeeTerDet 8\n"
              "> press mnuSave\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ReadBytes(dir.File("g.qmk")), kGame);
}

TEST_F(PlayTest, QueueLinesAtTheHeadChooseTheFirstSide) {
    // The draw decides the side: 0.1 gives Hazel, saved as 1, and 0.9 gives Rook, saved as 2. The
    // random line is echoed before the first status because it is consumed before loading.
    const std::pair<const char*, const char*> cases[] = {{"0.1", "Hazel"}, {"0.9", "Rook"}};
    for (const auto& [r, name] : cases) {
        Put("new.qmk", kNewGame);
        const auto result = Play("new.qmk", std::string("random ") + r + "\n");
        EXPECT_EQ(result.out,
                  std::string("> random ") + r + "\nstatus \"It is " + name + "'s turn.\"\n");
        const std::string saved = ReadBytes(dir.File("new.qmk"));
        const std::string header =
            JoinCrLf({"AL", PlayerLine("Hazel", false), PlayerLine("Rook", false)});
        // Has to stop the test here: substr throws when its start lies past the end of the string.
        // The 5 bytes are the side line, a space, the digit, a space, CR and LF.
        ASSERT_GT(saved.size(), header.size() + 5) << "closing saved the full game";
        EXPECT_EQ(saved.substr(header.size(), 5),
                  std::string(" ") + (name[0] == 'H' ? "1" : "2") + " \r\n");
    }
}

TEST_F(PlayTest, TheLoadFailureIsAnsweredFromTheHeadOfTheScript) {
    // Only one of the two player lines is there, so each load attempt fails in the same way.
    Put("bad.qmk", "AL\r\nHazel\r\n");
    const std::string box =
        "message \"Error 2\" RetryCancel \"Invalid game format\\nThe file ends before the second "
        "player line.\\n" +
        dir.File("bad.qmk") + "\" -> ";
    // One answer line queues two answers. Retry loads again and meets the same box, then Cancel
    // gives up, so mnuSave is not reached and has no echo.
    const auto r = Play("bad.qmk", "answer Retry Cancel\npress mnuSave\n");
    // Cancel: the game never started, so it did not end, and the command failed.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "> answer Retry Cancel\n" + box + "Retry\n" + box + "Cancel\n");
    // The box shows its line breaks as a backslash and n, while the error text joins the same
    // parts into one line with a colon and a space.
    EXPECT_EQ(r.err, "quillmark-cli: cannot load " + dir.File("bad.qmk") +
                         ": Error 2: Invalid game format: The file ends before the second player "
                         "line. " +
                         dir.File("bad.qmk") + "\n");
    EXPECT_EQ(ReadBytes(dir.File("bad.qmk")), "AL\r\nHazel\r\n");

    // The script starts with an action, so nothing is queued when the box comes up during loading.
    // The transcript stays empty, as the box is not printed without an answer.
    const auto unanswered = Play("bad.qmk", "press mnuSave\n");
    EXPECT_EQ(unanswered.status, 3);
    EXPECT_EQ(unanswered.out, "");
    EXPECT_NE(unanswered.err.find("while loading the game"), std::string::npos) << unanswered.err;
    EXPECT_NE(unanswered.err.find("left unanswered"), std::string::npos) << unanswered.err;
}

TEST_F(PlayTest, SaveAsTakesTheQueuedPathAndAnEmptyInputCancels) {
    Put("g.qmk", kGame);
    const std::string copy = dir.File("copy.qmk");
    // The input lines follow the press, so they are not queued yet when the dialog asks, and the
    // run ends with status 3.
    const auto r = Play("g.qmk", "press mnuSaveAs\ninput\ninput " + copy + "\npress mnuSaveAs\n");
    const std::string dialog = "input \"Save As\" \"Quillmark Files (*.qmk)|*.qmk\" \"\" -> ";
    EXPECT_EQ(r.status, 3) << "the first Save As finds no answer queued";
    // Both inputs now stand at the head. The bare one queues an empty text, which cancels the
    // first dialog, and the quoted path answers the second.
    const auto ok = Play(
        "g.qmk", "input\ninput \"" + copy + "\"\npress mnuSaveAs\npress mnuSaveAs\n", {"--json"});
    EXPECT_EQ(ok.status, 0) << ok.err;
    // With --json the state follows the transcript directly. Cutting at the first brace works only
    // while the transcript itself holds none.
    const std::string transcript = ok.out.substr(0, ok.out.find("{"));
    EXPECT_EQ(transcript, "> input\n> input \"" + copy +
                              "\"\nstatus \"It is Rook's turn.\"\n> press mnuSaveAs\n" + dialog +
                              "\"\"\n> press mnuSaveAs\n" + dialog + "\"" + copy + "\"\n");
    const auto state = nlohmann::json::parse(ok.out.substr(transcript.size()));
    EXPECT_EQ(state["caption"], "Ashen Lantern Quillmark - copy.qmk (Hazel vs. Rook)");
    EXPECT_EQ(ReadBytes(copy), kGame);
}

TEST_F(PlayTest, TheStatusIsReportedBeforeEachBox) {
    Put("old.qmk", JoinCrLf({"1", PlayerLine("Hazel", false), PlayerLine("Rook", false), " 0 "}));
    // Each draw belongs to one start of a game: 0.1 gives Hazel at load, 0.9 gives Rook after the
    // first conversion, 0.1 gives Hazel after the second. The answers go in order too: OK to the
    // load warning, No to the first conversion, Yes to the next.
    const auto r = Play("old.qmk", "random 0.1 0.9 0.1\nanswer OK No Yes\npress mnuConvertFile\n");
    const std::string ask =
        "message \"Convert To Right Scenario\" YesNo \"Did this convert to the right scenario?\" "
        "-> ";
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "> random 0.1 0.9 0.1\n> answer OK No Yes\n" + kIncorrect +
                         "status \"It is Hazel's turn.\"\n> press mnuConvertFile\n"
                         "status \"It is Rook's turn.\"\n" +
                         ask + "No\nstatus \"It is Hazel's turn.\"\n" + ask + "Yes\n");
    // The number on the first line has become a letter code. Five bytes cover the code, CR, LF and
    // the first letter of Hazel.
    EXPECT_EQ(ReadBytes(dir.File("old.qmk")).substr(0, 5), "CF\r\nH");
}

TEST_F(PlayTest, TheProgramsEndStopsTheScript) {
    Put("g.qmk", kGame);
    const auto r = Play("g.qmk", "press mnuExit\npress mnuSave\n", {"--json"});
    EXPECT_EQ(r.status, 0);
    const std::string transcript = r.out.substr(0, r.out.find("{"));
    EXPECT_EQ(transcript, "status \"It is Rook's turn.\"\n> press mnuExit\nended\n");
    EXPECT_TRUE(nlohmann::json::parse(r.out.substr(transcript.size()))["ended"].get<bool>());
}

TEST_F(PlayTest, LeavingForTheLauncherStopsTheScript) {
    Put("g.qmk", kGame);
    // No to the first question keeps the game, so the next press still runs. Yes to the second
    // leaves for the launcher, and mnuSave is not echoed.
    const auto r = Play("g.qmk", "answer No Yes\npress Open\npress New\npress mnuSave\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string leave =
        "message \"Leave Game\" YesNo \"Are you sure you want to leave this game?\" -> ";
    EXPECT_EQ(r.out, "> answer No Yes\nstatus \"It is Rook's turn.\"\n> press Open\n" + leave +
                         "No\n> press New\n" + leave + "Yes\nlauncher new\n");
}

TEST_F(PlayTest, WrongAnswersAndUnknownControlsAreScriptErrors) {
    // The numbered file raises the warning that has only an OK button, so a queued Yes does not
    // fit. That is a script error with status 1, unlike an empty queue.
    Put("old.qmk", JoinCrLf({"7", PlayerLine("A", false), PlayerLine("B", false), " 0 "}));
    const auto wrong = Play("old.qmk", "answer Yes\n");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.err.find("the queued answer Yes is not a button"), std::string::npos)
        << wrong.err;

    Put("g.qmk", kGame);
    const auto unknown = Play("g.qmk", "\n\npress cmdFly\n");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("line 3: the board window has no control cmdFly"), std::string::npos)
        << unknown.err;
}

TEST_F(PlayTest, ABadScriptLineFailsBeforeAnythingRuns) {
    // Each entry pairs a bad line with a part of its message. The random cases mark the bounds: 1
    // itself, negative numbers and nan are refused.
    const std::pair<const char*, const char*> cases[] = {
        {"click 0 5", "not a square"},  {"click 1", "usage: click"},
        {"press", "usage: press"},      {"press cmdSeeTerDet x", "not an index"},
        {"check 12 1", "no check box"}, {"check 1 2", "usage: check"},
        {"answer Maybe", "no button"},  {"answer", "usage: answer"},
        {"random 1", "not a number"},   {"random -0.5", "not a number"},
        {"random nan", "not a number"}, {"tick -1", "ticks"},
        {"tick 1 2", "usage: tick"},    {"fly away", "unknown action"},
        {"input \"abc", "not closed"},  {"input \"a\" b", "usage: input"},
    };
    Put("g.qmk", kGame);
    for (const auto& [line, message] : cases) {
        // The good press comes first on purpose: the empty transcript shows that the whole script
        // is checked before its first line runs.
        const auto r = Play("g.qmk", std::string("press mnuSave\n") + line + "\n");
        EXPECT_EQ(r.status, 1) << line;
        EXPECT_EQ(r.out, "") << line;
        EXPECT_NE(r.err.find(": line 2: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(message), std::string::npos) << line << ": " << r.err;
    }
    EXPECT_EQ(ReadBytes(dir.File("g.qmk")), kGame);
}

TEST_F(PlayTest, TicksPassOnlyWhileTheTimerRuns) {
    Put("g.qmk", kGame);  // the computer plays the side to move
    EXPECT_EQ(Play("g.qmk", "tick 3\ntick\n").status, 0);
    Put("new.qmk", kNewGame);
    // Even a million ticks add nothing after their echo, and Hazel stays the side to move.
    const auto r = Play("new.qmk", "random 0.2\ntick 1000000\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "> random 0.2\nstatus \"It is Hazel's turn.\"\n> tick 1000000\n");
}

TEST_F(PlayTest, SettingsLastInTheirFile) {
    Put("g.qmk", kGame);
    const std::string settings = dir.File("settings.ini");
    EXPECT_EQ(Play("g.qmk", "press mnuSummary\n", {"--settings", settings}).status, 0);
    const auto state =
        test::RunTool({"state", "--settings", settings, dir.File("g.qmk"), "--json"});
    ASSERT_EQ(state.status, 0) << state.err;
    EXPECT_FALSE(nlohmann::json::parse(state.out)["controls"]["mnuSummary"]["checked"].get<bool>());
    // Without the settings option the item is checked, so the unchecked state above must come from
    // the file the first run stored.
    const auto fresh = test::RunTool({"state", dir.File("g.qmk"), "--json"});
    EXPECT_TRUE(nlohmann::json::parse(fresh.out)["controls"]["mnuSummary"]["checked"].get<bool>());
}

// A settings file that cannot be written (its folder is gone): each change
// is told in the transcript, and the script plays on.
TEST_F(PlayTest, ASettingThatCannotBeStoredIsToldAndThePlayGoesOn) {
    Put("g.qmk", kGame);
    // No answer is queued, yet the run ends with 0: a box with only an OK button is answered OK
    // when the queue is empty. The two texts differ because the summary setting falls back, while
    // the strength lasts until the program ends.
    const auto r = Play("g.qmk", "press mnuSummary\npress mnuStrengthClassic\n",
                        {"--settings", dir.File("gone/settings.ini")});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* line :
         {"> press mnuSummary\nmessage \"Quillmark\" OK \"The Display Summary setting could not "
          "be stored in your settings. It stays as it was.\" -> OK\n",
          "> press mnuStrengthClassic\nmessage \"Quillmark\" OK \"The Computer Strength setting "
          "could not be stored in your settings. It holds until Quillmark ends.\" -> OK\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
    }
}

// With nothing stored, the folder is the user's data folder, the one the
// window uses, never the folder the tool was built in.
TEST_F(PlayTest, TheDefaultFilepathQuestionShowsTheCurrentFolder) {
    Put("g.qmk", kGame);
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because a later setenv may invalidate the pointer from getenv. The pointer is
    // afterwards only compared with null, which tells an unset variable from an empty one.
    const std::string before = saved != nullptr ? saved : "";
    ::setenv("XDG_DATA_HOME", dir.File("data").c_str(), 1);
    // The first input answers the first question. The second is queued between the presses, and
    // being empty it cancels the second question, which by then shows /srv/games as the current
    // folder.
    const auto r = Play(
        "g.qmk", "input /srv/games\npress mnuDefaultFilepath\ninput\npress mnuDefaultFilepath\n");
    if (saved != nullptr) {
        ::setenv("XDG_DATA_HOME", before.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string question =
        "input \"Default Filepath\" \"Enter the default filepath for Quillmark to use.\" ";
    EXPECT_NE(r.out.find("\n" + question + cli::Quoted(dir.File("data/Quillmark/Quillmark")) +
                         " -> \"/srv/games\"\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(question + "\"/srv/games\" -> \"\"\n"), std::string::npos) << r.out;
}

TEST_F(PlayTest, UsageErrors) {
    // Covers missing operands, a seed that is not a number, a seed without a value, an unknown
    // option, and state without --json or without a file.
    const cli::Args cases[] = {
        {"play"},
        {"play", "only-one"},
        {"play", "--seed", "x", "a", "b"},
        {"play", "--seed"},
        {"play", "--colour", "a", "b"},
        {"state", "g.qmk"},
        {"state", "--json"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(test::RunTool(args).status, 2) << args.size();
    }
    // The command line is well formed here, but this test wrote neither file, so the status is 1
    // and not 2.
    EXPECT_EQ(test::RunTool({"play", dir.File("g.qmk"), dir.File("none.txt")}).status, 1);
}

}  // namespace
}  // namespace qm
