/*
 * Drives the launcher's saved game list through its form functions and checks the view, the
 * messages asked and the boards opened. The fixture fills a temporary folder and opens the
 * launcher on it; each test then clicks, presses or changes the folder and looks at the result.
 * Dialogs are answered from lists set before the press, and opened boards are recorded in the
 * host, so no real window is needed. A second fixture opens the launcher on folders that give an
 * empty list and checks the note shown beside it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>

#include "launcher/saved_games.h"
#include "launcher_fixture.h"

namespace qm::test {
namespace {

class SavedGames : public LauncherTest {
  protected:
    void SetUp() override {
        // Three of these belong in the list. The others are near misses: another extension, a name
        // without a dot, and an extension that only begins with qmk. "c.QMK" shows that case does
        // not matter.
        for (const char* name : {"b.qmk", "A.qmk", "c.QMK", "notes.txt", "qmk", "d.qmkx"}) {
            folder.Touch(name, "AL\r\n");
        }
        // A folder must stay out of the list even when its name ends like a game file.
        std::filesystem::create_directory(folder / "folder.qmk");
        Open();
    }
    // Gives the entry number that the click functions take, counted from 1 because 0 means no
    // selection: "b.qmk" at index 1 gives 2. A name not in the list gives one more than the number
    // of entries.
    int EntryOf(const std::string& name) {
        const auto& e = l.v.fileLoad.entries;
        return static_cast<int>(std::find(e.begin(), e.end(), name) - e.begin()) + 1;
    }
};

TEST_F(SavedGames, OpeningListsTheGameFilesOfTheDefaultFolder) {
    EXPECT_EQ(l.v.txtLocation.caption, folder.path());
    EXPECT_EQ(l.v.fileLoadPath, folder.path());
    EXPECT_EQ(l.v.fileLoad.entries, (std::vector<std::string>{"A.qmk", "b.qmk", "c.QMK"}));
    EXPECT_EQ(l.v.fileLoad.selected, 0);
    EXPECT_FALSE(l.v.cmdLoad.enabled);
    EXPECT_FALSE(l.v.cmdDelete.enabled);
    EXPECT_FALSE(l.v.lblFolderNote.visible);
    // The buttons are pressed as well as looked at: a disabled button must refuse the press, not
    // just look disabled.
    EXPECT_EQ(PressLauncherButton(l, "cmdLoad"), FormInput::Refused);
    EXPECT_EQ(PressLauncherButton(l, "cmdDelete"), FormInput::Refused);
}

TEST_F(SavedGames, TheOpenDialogIsSetUpOnOpening) {
    EXPECT_EQ(l.v.cdlOpen.title, "Open");
    EXPECT_EQ(l.v.cdlOpen.filter, "Quillmark Files (*.qmk)|*.qmk");
    EXPECT_TRUE(l.v.cdlOpen.fileMustExist);
    EXPECT_FALSE(l.v.cdlOpen.confirmOverwrite);
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one that SavedGames already has.
class LoadEntry : public SavedGames, public ::testing::WithParamInterface<const char*> {};

TEST_P(LoadEntry, ByButtonOrDoubleClickOpensItOnTheBoard) {
    const std::string name = GetParam();
    // The click only selects; the board opens with the press of the default button, which must be
    // cmdLoad by then.
    ASSERT_EQ(ClickListEntry(l, "fileLoad", EntryOf(name)), FormInput::Done);
    EXPECT_TRUE(l.v.cmdLoad.enabled);
    EXPECT_TRUE(l.v.cmdDelete.enabled);
    EXPECT_EQ(l.v.defaultButton, "cmdLoad");
    ASSERT_EQ(PressDefaultButton(l), FormInput::Done);
    ASSERT_EQ(host.boards.size(), 1u);
    EXPECT_EQ(host.boards[0].fileTitle, name);
    EXPECT_EQ(host.boards[0].gamePath, folder / name);
    EXPECT_EQ(host.boards[0].scenarioId, 0);
    EXPECT_TRUE(l.closed);
}

// No click comes first: the double click has to select the entry and load it by itself.
TEST_P(LoadEntry, ByDoubleClick) {
    const std::string name = GetParam();
    ASSERT_EQ(DoubleClickListEntry(l, "fileLoad", EntryOf(name)), FormInput::Done);
    ASSERT_EQ(host.boards.size(), 1u);
    EXPECT_EQ(host.boards[0].fileTitle, name);
    EXPECT_EQ(host.boards[0].gamePath, folder / name);
}

INSTANTIATE_TEST_SUITE_P(Launcher, LoadEntry, ::testing::Values("A.qmk", "b.qmk", "c.QMK"));

TEST_F(SavedGames, DeleteAsksWithTheFileNameInTheTitle) {
    ClickListEntry(l, "fileLoad", EntryOf("b.qmk"));
    // The first round answers No, which must leave the file, the selection and the enabled button
    // as they were. The second press relies on that, as nothing is clicked again.
    dialogs.answers = {Answer::No};
    ASSERT_EQ(PressLauncherButton(l, "cmdDelete"), FormInput::Done);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Are you sure you would like to delete this file?");
    EXPECT_EQ(dialogs.messages[0].title, "Delete b.qmk");
    EXPECT_EQ(dialogs.messages[0].buttons, Buttons::YesNo);
    EXPECT_TRUE(std::filesystem::exists(folder / "b.qmk"));
    EXPECT_TRUE(l.v.cmdDelete.enabled);

    dialogs.answers = {Answer::Yes};
    ASSERT_EQ(PressLauncherButton(l, "cmdDelete"), FormInput::Done);
    EXPECT_FALSE(std::filesystem::exists(folder / "b.qmk"));
    EXPECT_EQ(l.v.fileLoad.entries, (std::vector<std::string>{"A.qmk", "c.QMK"}));
    EXPECT_EQ(l.v.fileLoad.selected, 0);
    EXPECT_FALSE(l.v.cmdLoad.enabled);
    EXPECT_FALSE(l.v.cmdDelete.enabled);
    EXPECT_EQ(l.v.focus, "fileLoad");
    // One question for each press; a delete that works adds no message of its own.
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(SavedGames, AFileThatWentAwayBeforeDeleteIsReported) {
    ClickListEntry(l, "fileLoad", EntryOf("A.qmk"));
    // The file goes behind the launcher's back, so the list still shows it when Delete is pressed.
    // Message 0 is the question and message 1 the report, and the list is read again although the
    // delete failed.
    std::filesystem::remove(folder / "A.qmk");
    dialogs.answers = {Answer::Yes};
    PressLauncherButton(l, "cmdDelete");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_NE(dialogs.messages[1].text.find("A.qmk"), std::string::npos);
    EXPECT_EQ(l.v.fileLoad.entries, (std::vector<std::string>{"b.qmk", "c.QMK"}));
}

TEST_F(SavedGames, BrowseOpensTheChosenFileFromAnywhere) {
    // This path lies outside the listed folder and the test makes no file there. The board is
    // handed the path unchanged, with its last part as the title.
    dialogs.texts = {std::string("/elsewhere/old games/Siege.qmk")};
    ASSERT_EQ(PressLauncherButton(l, "cmdBrowse"), FormInput::Done);
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].title, "Open");
    EXPECT_EQ(dialogs.fileDialogs[0].filter, "Quillmark Files (*.qmk)|*.qmk");
    EXPECT_TRUE(dialogs.fileDialogs[0].fileMustExist);
    ASSERT_EQ(host.boards.size(), 1u);
    EXPECT_EQ(host.boards[0].fileTitle, "Siege.qmk");
    EXPECT_EQ(host.boards[0].gamePath, "/elsewhere/old games/Siege.qmk");
    EXPECT_EQ(host.boards[0].scenarioId, 0);
}

TEST_F(SavedGames, ACancelledBrowseRefreshesTheList) {
    folder.Touch("new.qmk");
    // An empty optional is a cancelled dialog. "new.qmk" was made after the list was filled, so it
    // can only appear through a refresh.
    dialogs.texts = {std::nullopt};
    ASSERT_EQ(PressLauncherButton(l, "cmdBrowse"), FormInput::Done);
    EXPECT_TRUE(host.boards.empty());
    EXPECT_FALSE(l.closed);
    EXPECT_EQ(l.v.fileLoad.entries,
              (std::vector<std::string>{"A.qmk", "b.qmk", "c.QMK", "new.qmk"}));
}

TEST_F(SavedGames, ARefreshKeepsTheSelectionWhileItsFileIsThere) {
    ClickListEntry(l, "fileLoad", EntryOf("b.qmk"));
    // "0.qmk" sorts ahead of the letters and pushes "b.qmk" from entry 2 to entry 3, so the
    // selection has to follow the name and not the number.
    folder.Touch("0.qmk");
    FolderChanged(l);
    EXPECT_EQ(l.v.fileLoad.SelectedEntry(), "b.qmk");
    EXPECT_TRUE(l.v.cmdLoad.enabled);

    std::filesystem::remove(folder / "b.qmk");
    FolderChanged(l);
    EXPECT_EQ(l.v.fileLoad.selected, 0);
    EXPECT_FALSE(l.v.cmdLoad.enabled);
    EXPECT_FALSE(l.v.cmdDelete.enabled);
}

TEST_F(SavedGames, AChangeDuringAQuestionIsListedOnceTheHandlerEnds) {
    ClickListEntry(l, "fileLoad", EntryOf("A.qmk"));
    std::vector<std::string> seenDuringQuestion;
    // This runs while the Delete handler is still waiting for its answer. The change is accepted
    // with Done, but the list must hold still until the handler is through, hence the copy taken
    // here.
    dialogs.whileAsking = [&] {
        folder.Touch("late.qmk");
        EXPECT_EQ(FolderChanged(l), FormInput::Done);
        seenDuringQuestion = l.v.fileLoad.entries;
    };
    // No keeps "A.qmk" in place, so "late.qmk" is the only difference between the two lists.
    dialogs.answers = {Answer::No};
    PressLauncherButton(l, "cmdDelete");
    EXPECT_EQ(seenDuringQuestion, (std::vector<std::string>{"A.qmk", "b.qmk", "c.QMK"}));
    EXPECT_EQ(l.v.fileLoad.entries,
              (std::vector<std::string>{"A.qmk", "b.qmk", "c.QMK", "late.qmk"}));
}

struct FolderCase {
    const char* name;
    const char* subfolder;  // "" the test's folder itself
    const char* file;       // a plain file made at this path of the test's folder, or ""
    bool writable;          // the test's folder lets the user write in it
    std::string note;       // "@" stands for the test's folder
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

// Built on LauncherTest and not on SavedGames, whose SetUp would fill the folder and open the
// launcher before the case is set up.
class FolderNote : public LauncherTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(FolderNote, SaysWhyTheListIsEmpty) {
    const FolderCase& c = GetParam();
    defaultFolder = std::string(c.subfolder).empty() ? folder.path() : folder / c.subfolder;
    if (!std::string(c.file).empty()) {
        folder.Touch(c.file);
    }
    // Only the test's own folder can be refused; any other path counts as writable. The folder,
    // the file and this port are all set before Open, which works out the note.
    l.ports.folderWritable = [&](const std::string& path) {
        return c.writable || path != folder.path();
    };
    Open();
    std::string note = c.note;
    // The temporary path is known only now, so "@/a-file is a file" becomes that path followed by
    // "/a-file is a file".
    if (const auto at = note.find('@'); at != std::string::npos) {
        note.replace(at, 1, folder.path());
    }
    EXPECT_TRUE(l.v.fileLoad.entries.empty());
    EXPECT_EQ(l.v.lblFolderNote.caption, note);
    EXPECT_EQ(l.v.lblFolderNote.visible, !note.empty());
}

// "missing" and "under_an_unwritable_folder" both name a folder that isn't there; whether its
// parent may be written in decides between the two notes. A folder that is there gets no note even
// when unwritable, since listing it needs no writing.
INSTANTIATE_TEST_SUITE_P(
    Launcher, FolderNote,
    ::testing::Values(
        FolderCase{"empty", "", "", true, ""},
        FolderCase{"missing", "gone/deeper", "", true, kFolderMissingNote},
        FolderCase{"plain_file", "a-file", "a-file", true, kFolderUnreadableNote},
        FolderCase{"under_a_file", "a-file/games/deeper", "a-file", true,
                   std::string(kFolderCannotBeMadeNote) + "@/a-file is a file, not a folder."},
        FolderCase{"under_an_unwritable_folder", "games", "", false,
                   std::string(kFolderCannotBeMadeNote) + "You may not make folders in @."},
        FolderCase{"unwritable_but_there", "", "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedGames, ExitAndTheCloseBoxEndTheProgram) {
    ASSERT_EQ(PressLauncherButton(l, "cmdExit"), FormInput::Done);
    EXPECT_EQ(host.ended, 1);
    // The launcher has already closed through Exit, so closing it again must not end the program a
    // second time.
    EXPECT_EQ(CloseLauncherWindow(l), FormInput::Closed);
    EXPECT_EQ(host.ended, 1);

    // The close box needs a launcher that is still open. This one shares the ports, so the same
    // host counts its end and goes from 1 to 2.
    Launcher other;
    other.ports = l.ports;
    Form_Load(other);
    ASSERT_EQ(CloseLauncherWindow(other), FormInput::Done);
    EXPECT_EQ(host.ended, 2);
    EXPECT_TRUE(host.boards.empty());
}

TEST_F(SavedGames, ComingBackForOpenStartsAfreshOnTheFolderAsItIsNow) {
    Enter("Raid");
    // Makes sure there is a wizard step to undo; otherwise the check for step 0 below would prove
    // nothing.
    ASSERT_EQ(l.s.WizardStep, 1);
    TempFolder other;
    other.Touch("elsewhere.qmk");
    defaultFolder = other.path();

    ShowLauncherAgain(l, true);
    EXPECT_EQ(l.s.WizardStep, 0);
    EXPECT_EQ(l.v.cmdNew.caption, "&New");
    EXPECT_FALSE(l.v.lstScenarios.visible);
    EXPECT_EQ(l.v.txtLocation.caption, other.path());
    EXPECT_EQ(l.v.fileLoad.entries, (std::vector<std::string>{"elsewhere.qmk"}));
    EXPECT_EQ(l.v.focus, "fileLoad");
    EXPECT_EQ(l.v.defaultButton, "cmdLoad");

    // The flag picks where the player lands: true the list of saved games, false the path of a new
    // game, each with its own default button.
    ShowLauncherAgain(l, false);
    EXPECT_EQ(l.v.focus, "txtNewFilePath");
    EXPECT_EQ(l.v.defaultButton, "cmdNew");
}

}  // namespace
}  // namespace qm::test
