// The wizard with the settings' default folder and the real game-file
// writer behind it, as the desktop program wires them.

#include <gtest/gtest.h>

#include <filesystem>

#include "files/file_system.h"
#include "files/user_settings.h"
#include "launcher/launcher_ports.h"
#include "launcher_fixture.h"

namespace qm::test {
namespace {

// The base constructor runs first and sets recording ports, which this one replaces. `written` and
// `writerFails` therefore have no effect here, and the tests read their results from the folder
// itself.
class RealNewGame : public LauncherTest {
  protected:
    RealNewGame() {
        l.ports.defaultPath = SettingsDefaultPath(settings, platform);
        l.ports.writeNewGame = GameFileNewGameWriter(RealFileSystem());
        // This has to be stored before a test calls Open, since the launcher takes up the default
        // folder when it loads.
        StoreDefaultPath(settings, platform, folder.path());
    }

    MemorySettings settings;
    FakePlatform platform;
};

TEST_F(RealNewGame, WritesTheFourLinesOfANewGameInTheDefaultFolder) {
    Open();
    EXPECT_EQ(l.v.txtLocation.caption, folder.path());
    WizardUpToStart("  Valley Raid.qmk ", 12, "Ann, the Bold", true, "Bob");
    ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);

    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Valley Raid.qmk"});
    // The first line is the scenario's code. Each player line is the name padded with blanks to 54
    // characters, the most the field accepts, followed by whether the computer plays that side.
    EXPECT_EQ(ReadBytes(folder / "Valley Raid.qmk"),
              "LUB\r\n"
              "Ann, the Bold                                         True\r\n"
              "Bob                                                   False\r\n"
              " 0 \r\n");
    ASSERT_EQ(host.boards.size(), 1u);
    EXPECT_EQ(host.boards[0].fileTitle, "Valley Raid.qmk");
    EXPECT_EQ(host.boards[0].gamePath, folder / "Valley Raid.qmk");
}

// The name field and the file share one code page: what the field takes,
// the file stores, byte for byte.
TEST_F(RealNewGame, NamesTheFieldTakesReachTheFileInTheCodePage) {
    Open();
    WizardUpToStart("Caf\xC3\xA9", 1,
                    "Z\xC3\xB6"
                    "e \xE2\x82\xAC\xE2\x84\xA2",
                    false, "\xC5\x92ne \xCE\xA9");
    ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);

    // Each accepted character becomes one byte. The first name has six, so 48 blanks fill it up to
    // 54. The second loses its Omega in the field and keeps four bytes, its last blank included,
    // so 50 follow.
    const std::string line2 =
        "Z\xF6"
        "e \x80\x99" +
        std::string(48, ' ') + "False\r\n";
    const std::string line3 = "\x8Cne " + std::string(50, ' ') + "False\r\n";  // no Omega
    // Only the content is converted to the code page; the file's name stays in UTF-8.
    EXPECT_EQ(ReadBytes(folder / "Caf\xC3\xA9.qmk"), "AL\r\n" + line2 + line3 + " 0 \r\n");
}

TEST_F(RealNewGame, TheFolderTheSettingsNameNowIsUsedWhenTheLauncherComesBack) {
    Open();
    TempFolder other;
    // The setting changes while the launcher is already open, so the game lands in the new folder
    // only if ShowLauncherAgain asks for the path afresh.
    StoreDefaultPath(settings, platform, other.path());
    ShowLauncherAgain(l, false);
    WizardUpToStart("Raid", 3, "Ann", false, "Bob");
    ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);
    EXPECT_TRUE(std::filesystem::exists(other / "Raid.qmk"));
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(RealNewGame, AWriteTheFileSystemRefusesIsReportedAndTheWizardStays) {
    // A folder with the file's name makes the write fail, but it also counts as an existing game.
    // The wizard therefore asks about replacing it first, and the failure is the second message.
    std::filesystem::create_directory(folder / "Raid.qmk");
    Open();
    dialogs.answers = {Answer::Yes};  // replace the "game" of that name
    WizardUpToStart("Raid", 3, "Ann", false, "Bob");
    ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, "The new game could not be created as\n" +
                                            (folder / "Raid.qmk") + "\nIt is a folder.");
    EXPECT_TRUE(host.boards.empty());
    EXPECT_EQ(l.s.WizardStep, 3);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Raid.qmk"));
}

}  // namespace
}  // namespace qm::test
