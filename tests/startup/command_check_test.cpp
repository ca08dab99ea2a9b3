/*
 * Checks how a command line becomes a saved game to open, and what the startup form does with it.
 * ReadCommandLine and CommandLineOf are tested on plain strings. The fixture then wires a
 * StartupForm to fake ports, so the tests can see whether a board or the launcher was opened and
 * whether the form closed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "startup/command_check.h"
#include "support/fake_display.h"
#include "support/fake_ports.h"
#include "support/fake_window_host.h"

namespace qm::test {
namespace {

struct CommandCase {
    const char* name;
    std::string line;
    bool named;
    std::string fileTitle;
    std::string gamePath;
};

// GoogleTest finds this overload through the namespace of CommandCase and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, NamesTheGameToOpen) {
    const CommandCase& c = GetParam();
    const CommandLineGame game = ReadCommandLine(c.line);
    EXPECT_EQ(game.named, c.named);
    EXPECT_EQ(game.FileTitle, c.fileTitle);
    EXPECT_EQ(game.GamePath, c.gamePath);
}

// One pair of outer quotes is dropped, and both kinds of slash end a folder, so
// C:\games/old\Siege.qmk has the title Siege.qmk and keeps its full path. A lone quote or an empty
// pair names no game, while a quote inside the name stays.
INSTANTIATE_TEST_SUITE_P(
    Startup, CommandLine,
    ::testing::Values(
        CommandCase{"empty", "", false, "", ""},
        CommandCase{"quoted_three_folders", "\"C:\\Games\\Quillmark\\Saves\\Siege.qmk\"", true,
                    "Siege.qmk", "C:\\Games\\Quillmark\\Saves\\Siege.qmk"},
        CommandCase{"quoted_three_folders_slashes", "\"/home/ann/games/Siege Two.qmk\"", true,
                    "Siege Two.qmk", "/home/ann/games/Siege Two.qmk"},
        CommandCase{"unquoted", "/home/ann/Siege.qmk", true, "Siege.qmk", "/home/ann/Siege.qmk"},
        CommandCase{"no_separator", "Siege.qmk", true, "Siege.qmk", "Siege.qmk"},
        CommandCase{"no_separator_quoted", "\"Siege Two.qmk\"", true, "Siege Two.qmk",
                    "Siege Two.qmk"},
        CommandCase{"mixed_separators", "C:\\games/old\\Siege.qmk", true, "Siege.qmk",
                    "C:\\games/old\\Siege.qmk"},
        CommandCase{"lone_quote", "\"", false, "", ""},
        CommandCase{"empty_quotes", "\"\"", false, "", ""},
        CommandCase{"quote_inside_kept", "a\"b.qmk", true, "a\"b.qmk", "a\"b.qmk"}),
    [](const auto& info) { return std::string(info.param.name); });

// Arguments are joined with one space, so a path split at its space, "/a/My" and "Games/x.qmk",
// becomes whole again. An empty list and a list with only the program's name both give an empty
// line.
TEST(CommandLineOf, JoinsTheArgumentsAfterTheProgramsName) {
    EXPECT_EQ(CommandLineOf({}), "");
    EXPECT_EQ(CommandLineOf({"quillmark"}), "");
    EXPECT_EQ(CommandLineOf({"quillmark", "/a/My Games/x.qmk"}), "/a/My Games/x.qmk");
    EXPECT_EQ(CommandLineOf({"quillmark", "/a/My", "Games/x.qmk"}), "/a/My Games/x.qmk");
}

class CommandCheckTest : public ::testing::Test {
  protected:
    // The form gets the addresses of the fakes, which are members of the same fixture and so live
    // as long as it does.
    CommandCheckTest() { f.ports = {&display, &dialogs, &help, &host}; }
    FakeDisplay display;
    FakeDialogs dialogs;
    FakeHelp help;
    FakeWindowHost host;
    StartupForm f;
};

TEST_F(CommandCheckTest, AGameOnTheCommandLineOpensOnTheBoard) {
    f.CommandLine = "\"/home/ann/My Games/Siege.qmk\"";
    // Large enough for Form_Load to go on without a question, so the board opens within that one
    // call.
    display.width = 1280;
    display.height = 1024;
    Form_Load(f);
    ASSERT_EQ(host.boards.size(), 1u);
    EXPECT_EQ(host.boards[0].fileTitle, "Siege.qmk");
    EXPECT_EQ(host.boards[0].gamePath, "/home/ann/My Games/Siege.qmk");
    // A game opened from a file carries scenario id 0, which belongs to no scenario.
    EXPECT_EQ(host.boards[0].scenarioId, 0);
    EXPECT_EQ(host.launchers, 0);
    EXPECT_TRUE(f.closed);
}

TEST_F(CommandCheckTest, NothingOnTheCommandLineShowsTheLauncher) {
    CommandCheck(f);
    EXPECT_EQ(host.launchers, 1);
    EXPECT_TRUE(host.boards.empty());
    EXPECT_TRUE(f.closed);
}

// At 800x600 with a 1024x768 mode on offer the form has to ask first. The game named on the
// command line must survive that wait and open only after the answer, here No.
TEST_F(CommandCheckTest, AGameOnTheCommandLineWaitsForTheDisplayAnswer) {
    f.CommandLine = "Siege.qmk";
    display.width = 800;
    display.height = 600;
    display.modes = {{1024, 768}};
    Form_Load(f);
    EXPECT_TRUE(host.boards.empty());
    cmdNo_Click(f);
    ASSERT_EQ(host.boards.size(), 1u);
    EXPECT_EQ(host.boards[0].gamePath, "Siege.qmk");
}

}  // namespace
}  // namespace qm::test
