/*
 * Checks that a game reaches its file whole or not at all, whether by Save, Save As, closing, Exit
 * or leaving for the launcher. The fixture opens a real file in a scratch folder; a test then
 * changes the game in memory, presses a control and compares the bytes on disk with those it began
 * with. Failures come from file permissions, a missing folder or a file system told to fail at one
 * step, and the fake dialogs supply the person's answers. A failed save must leave the old file,
 * the game in memory and the window's idea of its path intact.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "board/board_files_fixture.h"
#include "board/lifecycle.h"
#include "files/game_file_samples.h"
#include "support/failing_file_system.h"

namespace qm {
namespace {

using test::FullGameLines;
using test::JoinCrLf;
using test::PlayerLine;
using test::ReadBytes;

// Kept as exact bytes, since the tests compare whole files with it to tell whether anything was
// written.
const std::string kGame = JoinCrLf(FullGameLines("AL", {{15, 7, 7}, {16, 7, 2}}));

class SaveAndCloseTest : public test::BoardFilesTest {
  protected:
    void SetUp() override {
        Put("g.qmk", kGame);
        // A fatal failure here makes gtest skip the test body, so the tests can rely on an open
        // game.
        ASSERT_EQ(Open("g.qmk"), InputResult::Done);
        path = dir.File("g.qmk");
    }
    // A move made on the board, so that a save has something new to write.
    void Play() {
        // The state is set directly, past the rules of the board. Calling this twice gives the
        // same game.
        w.g.Units[2].X = 9;
        w.g.Units[2].Y = 9;
        w.g.CurrentSide = 1;
    }
    std::string path;
};

TEST_F(SaveAndCloseTest, SaveWritesTheGameAndSavingAgainChangesNothing) {
    EXPECT_EQ(PressControl(w, "mnuSave"), InputResult::Done);
    // An unchanged game comes back byte for byte. That is what lets the other tests read any
    // difference from kGame as a save of the move.
    EXPECT_EQ(ReadBytes(path), kGame) << "the file as it was read";
    Play();
    EXPECT_EQ(PressControl(w, "mnuSave"), InputResult::Done);
    const std::string saved = ReadBytes(path);
    EXPECT_NE(saved, kGame);
    EXPECT_TRUE(fb.dialogs.messages.empty()) << "no message on success";

    test::FakeBoard again;
    again.w.ports.files = RealFileSystem();
    // OpenGame is given nothing but the window, so the title and path must be in the game state
    // before the call.
    again.w.g.FileTitle = "g.qmk";
    again.w.g.GamePath = path;
    ASSERT_EQ(OpenGame(again.w), InputResult::Done);
    EXPECT_EQ(again.w.g.Units, w.g.Units);
    EXPECT_EQ(again.w.g.CurrentSide, 1);
    // Saving what was just loaded must give the same bytes again, which shows that loading lost
    // nothing the file holds.
    ASSERT_EQ(PressControl(again.w, "mnuSave"), InputResult::Done);
    EXPECT_EQ(ReadBytes(path), saved);
}

TEST_F(SaveAndCloseTest, AReadOnlyFileIsReportedAndTheGameCanGoElsewhere) {
    ::chmod(path.c_str(), 0444);
    Play();
    // Replacing a file by a rename needs write permission on its folder, not on the file itself,
    // so the read-only mark has to be honoured for its own sake.
    EXPECT_EQ(PressControl(w, "mnuSave"), InputResult::Done);
    ASSERT_EQ(fb.dialogs.messages.size(), 1u);
    EXPECT_EQ(fb.dialogs.messages[0].text,
              "The game could not be saved to\n" + path + "\nThe file is read-only.");
    EXPECT_EQ(ReadBytes(path), kGame);
    EXPECT_EQ(w.g.Units[2].X, 9) << "the game is still in memory";

    const std::string elsewhere = dir.File("copy.qmk");
    // The file dialog takes its answer from the same queue as the text prompts; no value stands
    // for Cancel.
    fb.dialogs.texts = {elsewhere};
    EXPECT_EQ(PressControl(w, "mnuSaveAs"), InputResult::Done);
    EXPECT_EQ(w.g.GamePath, elsewhere);
    EXPECT_EQ(w.v.caption, "Ashen Lantern Quillmark - copy.qmk (Hazel vs. Rook)");
    // Numbers are written with a blank on either side, one to a line, so X = 9 and Y = 9 from Play
    // appear as two such lines in a row.
    EXPECT_NE(ReadBytes(elsewhere).find("\r\n 9 \r\n 9 \r\n"), std::string::npos);
    EXPECT_EQ(ReadBytes(path), kGame);
}

TEST_F(SaveAndCloseTest, SaveAsAsksWithItsTitleFilterAndOptions) {
    fb.dialogs.texts = {std::nullopt};
    EXPECT_EQ(PressControl(w, "mnuSaveAs"), InputResult::Done);
    // The request is recorded even though the dialog is cancelled, so its settings can be checked
    // without a save taking place.
    ASSERT_EQ(fb.dialogs.fileDialogs.size(), 1u);
    const FileDialogRequest& r = fb.dialogs.fileDialogs[0];
    EXPECT_EQ(r.title, "Save As");
    EXPECT_EQ(r.filter, "Quillmark Files (*.qmk)|*.qmk");
    EXPECT_TRUE(r.fileMustExist);
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_EQ(r.initialFolder, dir.path());
    EXPECT_EQ(w.g.GamePath, path) << "a cancelled dialog changes nothing";
    EXPECT_EQ(w.v.caption, "Ashen Lantern Quillmark - g.qmk (Hazel vs. Rook)");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"g.qmk"});
}

TEST_F(SaveAndCloseTest, AFailedSaveAsKeepsTheOldFile) {
    // The folder "gone" does not exist, so the file cannot be created. Path, title and caption may
    // change only after a successful write; otherwise the next Save would aim at a file that was
    // never made.
    const std::string nowhere = dir.File("gone/new.qmk");
    fb.dialogs.texts = {nowhere};
    Play();
    EXPECT_EQ(PressControl(w, "mnuSaveAs"), InputResult::Done);
    ASSERT_EQ(fb.dialogs.messages.size(), 1u);
    EXPECT_EQ(fb.dialogs.messages[0].text,
              "The game could not be saved to\n" + nowhere + "\nNo such file or directory.");
    EXPECT_EQ(w.g.GamePath, path);
    EXPECT_EQ(w.g.FileTitle, "g.qmk");
    EXPECT_EQ(w.v.caption, "Ashen Lantern Quillmark - g.qmk (Hazel vs. Rook)");
}

TEST_F(SaveAndCloseTest, ASaveInterruptedAtAnyStepKeepsThePreviousFile) {
    // Whichever of the four steps fails, the old bytes must survive. The folder listing also shows
    // that no half-written file is left beside them.
    for (auto step : {test::FailingFileSystem::kCreate, test::FailingFileSystem::kWrite,
                      test::FailingFileSystem::kSync, test::FailingFileSystem::kRename}) {
        test::FailingFileSystem fs;
        fs.failAt = step;
        w.ports.files = fs;
        // Without this the count of one below would include the messages of earlier rounds.
        fb.dialogs.messages.clear();
        Play();
        EXPECT_EQ(PressControl(w, "mnuSave"), InputResult::Done);
        EXPECT_EQ(ReadBytes(path), kGame) << "step " << step;
        ASSERT_EQ(fb.dialogs.messages.size(), 1u);
        EXPECT_NE(fb.dialogs.messages[0].text.find("No space left on device."), std::string::npos);
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"g.qmk"});
        // The port refers to fs, which dies at the end of this round, so the real file system has
        // to be put back first.
        w.ports.files = RealFileSystem();
    }
}

TEST_F(SaveAndCloseTest, TheCloseBoxSavesAndEndsTheProgram) {
    Play();
    EXPECT_EQ(CloseWindow(w), InputResult::Ended);
    EXPECT_TRUE(w.ended);
    EXPECT_EQ(fb.program.ended, 1);
    EXPECT_NE(ReadBytes(path), kGame);
    // The launcher belongs to New and Open; a plain close ends the program without it.
    EXPECT_TRUE(fb.program.launcherShown.empty());
}

TEST_F(SaveAndCloseTest, ExitSavesAndEndsTheProgram) {
    Play();
    EXPECT_EQ(PressControl(w, "mnuExit"), InputResult::Ended);
    EXPECT_EQ(fb.program.ended, 1);
    EXPECT_NE(ReadBytes(path), kGame);
}

TEST_F(SaveAndCloseTest, ClosingAfterAFailedSaveAsksRetryOrCancel) {
    test::FailingFileSystem fs;
    fs.failAt = test::FailingFileSystem::kWrite;
    w.ports.files = fs;
    Play();
    // The first failed save asks and gets Retry, the second attempt fails at the same step and
    // asks again, and Cancel then gives up the close. Hence two messages.
    fb.dialogs.answers = {Answer::Retry, Answer::Cancel};
    EXPECT_EQ(CloseWindow(w), InputResult::Done);
    ASSERT_EQ(fb.dialogs.messages.size(), 2u);
    EXPECT_EQ(fb.dialogs.messages[0].buttons, Buttons::RetryCancel);
    EXPECT_NE(fb.dialogs.messages[0].text.find(path), std::string::npos);
    EXPECT_FALSE(w.closed) << "Cancel keeps the board window open";
    EXPECT_FALSE(w.ended);
    EXPECT_EQ(fb.program.ended, 0);
    EXPECT_EQ(ReadBytes(path), kGame);

    // The board still uses this very object, so changing it here is enough for the next close to
    // succeed.
    fs.failAt = test::FailingFileSystem::kNone;  // the disk has room again
    fb.dialogs.messages.clear();
    EXPECT_EQ(CloseWindow(w), InputResult::Ended);
    EXPECT_TRUE(fb.dialogs.messages.empty());
    EXPECT_NE(ReadBytes(path), kGame);
}

TEST_F(SaveAndCloseTest, NewAndOpenLeaveForTheLauncherOnceTheGameIsSaved) {
    struct Case {
        const char* control;
        bool forOpen;
    };
    for (const Case c : {Case{"New", false}, Case{"Open", true}}) {
        test::FakeBoard board;
        board.w.ports.files = RealFileSystem();
        board.w.g.FileTitle = "g.qmk";
        board.w.g.GamePath = path;
        ASSERT_EQ(OpenGame(board.w), InputResult::Done);
        // No must leave the window open and the launcher hidden; the same board is then asked
        // again with Yes.
        board.dialogs.answers = {Answer::No};
        EXPECT_EQ(PressControl(board.w, c.control), InputResult::Done);
        EXPECT_FALSE(board.w.closed);
        EXPECT_TRUE(board.program.launcherShown.empty());

        board.w.g.Units[2].X = 17;
        board.dialogs.answers = {Answer::Yes};
        EXPECT_EQ(PressControl(board.w, c.control), InputResult::Done);
        const MessageRequest& m = board.dialogs.messages.back();
        EXPECT_EQ(m.text, "Are you sure you want to leave this game?");
        EXPECT_EQ(m.title, "Leave Game");
        EXPECT_EQ(m.buttons, Buttons::YesNo);
        // One showing of the launcher, with a flag that is false for New and true for Open.
        EXPECT_EQ(board.program.launcherShown, std::vector<bool>{c.forOpen});
        EXPECT_TRUE(board.w.closed);
        // Leaving closes the board but not the program, which goes on in the launcher. Closed and
        // ended are separate states for that reason.
        EXPECT_FALSE(board.w.ended);
        EXPECT_FALSE(board.w.g.ReturnToLauncher);
        EXPECT_EQ(board.program.ended, 0);
        EXPECT_NE(ReadBytes(path).find("\r\n 17 \r\n"), std::string::npos) << c.control;
        EXPECT_EQ(PressControl(board.w, "mnuSave"), InputResult::Ended) << "the window is gone";
    }
}

TEST_F(SaveAndCloseTest, LeavingWithAFailedSaveStaysWithTheGame) {
    ::chmod(path.c_str(), 0444);
    // Yes answers the question about leaving, Cancel the one about the failed save, in the order
    // they are asked.
    fb.dialogs.answers = {Answer::Yes, Answer::Cancel};
    EXPECT_EQ(PressControl(w, "New"), InputResult::Done);
    EXPECT_TRUE(fb.program.launcherShown.empty());
    EXPECT_FALSE(w.closed);
    // The wish to go to the launcher must be dropped with the cancelled close, or it would still
    // be pending at the next one.
    EXPECT_FALSE(w.g.ReturnToLauncher);
    // Closing later still ends the program, as a close without New does.
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(CloseWindow(w), InputResult::Ended);
}

// A game whose scenario code, ZZ, the program does not know: it can be opened, but it cannot be
// written back.
class UnknownScenarioTest : public test::BoardFilesTest {
  protected:
    void SetUp() override {
        bytes = JoinCrLf(FullGameLines("ZZ", {}));
        Put("z.qmk", bytes);
        ASSERT_EQ(Open("z.qmk"), InputResult::Done);
    }
    std::string bytes;
};

TEST_F(UnknownScenarioTest, SaveAndSaveAsSayTheScenarioIsUnknown) {
    for (const char* control : {"mnuSave", "mnuSaveAs"}) {
        fb.dialogs.messages.clear();
        EXPECT_EQ(PressControl(w, control), InputResult::Done);
        ASSERT_EQ(fb.dialogs.messages.size(), 1u) << control;
        EXPECT_EQ(fb.dialogs.messages[0].text,
                  "This game cannot be saved: the scenario it plays is not known.");
    }
    // Save As has to give up before it asks for a file name, as no choice of name could help.
    EXPECT_TRUE(fb.dialogs.fileDialogs.empty());
    EXPECT_EQ(ReadBytes(dir.File("z.qmk")), bytes);
}

TEST_F(UnknownScenarioTest, ClosingLeavesTheFileAsItWas) {
    // Here the close skips the save without a word and still ends the program, unlike a failed
    // write, which asks Retry or Cancel.
    EXPECT_EQ(CloseWindow(w), InputResult::Ended);
    EXPECT_TRUE(fb.dialogs.messages.empty());
    EXPECT_EQ(ReadBytes(dir.File("z.qmk")), bytes);
}

}  // namespace
}  // namespace qm
