/*
 * Runs the state and new-game commands on files in a temporary folder and checks the exit status,
 * the output and the exact bytes on disk. In these tests status 1 means that a file could not be
 * read or written, and 2 that the arguments were refused. Quoted and IniSettingsStore are called
 * directly. The last test starts the built executable as a child process and reads back what it
 * printed and saved.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"
#include "cli/cli_ports.h"
#include "cli/transcript.h"
#include "files/game_file_samples.h"

// posix_spawn takes the child's environment as an argument, and POSIX leaves it to the program to
// declare this variable.
extern char** environ;

namespace qm {
namespace {

using test::JoinCrLf;
using test::PlayerLine;
using test::ReadBytes;

class StateTest : public test::CliTest {};

TEST_F(StateTest, ShowsTheGameAsTheBoardWindowLoadsIt) {
    const std::string file =
        JoinCrLf({"DOS", PlayerLine("Hazel", false), PlayerLine("Rook", true), " 0 "});
    Put("new.qmk", file);
    const auto first = test::RunTool({"state", "--seed", "5", dir.File("new.qmk"), "--json"});
    ASSERT_EQ(first.status, 0) << first.err;
    const auto j = nlohmann::json::parse(first.out);
    EXPECT_EQ(j["scenario"], 4);
    EXPECT_EQ(j["code"], "DOS");
    EXPECT_EQ(j["playerName"], (nlohmann::json{"Hazel", "Rook"}));
    EXPECT_EQ(j["computerPlays"], (nlohmann::json{false, true}));
    EXPECT_EQ(j["caption"], "Dawn Of Spears Quillmark - new.qmk (Hazel vs. Rook)");
    EXPECT_EQ(j["ended"], false);
    const int side = j["currentSide"];
    // Either side may begin, depending on the seed; the runs below must then agree with this one.
    EXPECT_TRUE(side == 1 || side == 2);
    // Rook, on side 2, is the computer player, so the timer must be on exactly when side 2 begins.
    EXPECT_EQ(j["controls"]["tmrAI"]["enabled"], side == 2);
    for (int run = 0; run < 3; ++run) {
        // The seed comes after the path here and before it in the first run, so both orders have
        // to be accepted.
        const auto again = test::RunTool({"state", dir.File("new.qmk"), "--seed", "5", "--json"});
        EXPECT_EQ(nlohmann::json::parse(again.out)["currentSide"], side) << "the seed decides";
    }
    EXPECT_EQ(ReadBytes(dir.File("new.qmk")), file) << "state writes nothing";
}

TEST_F(StateTest, ABadFileIsOneLineOnStandardError) {
    // The file holds the scenario code and nothing more, so reading ends where the first player
    // line should be.
    Put("bad.qmk", "AL\r\n");
    const auto r = test::RunTool({"state", dir.File("bad.qmk"), "--json"});
    EXPECT_EQ(r.status, 1);
    // Standard output stays empty even with --json, so a program reading it is not handed half an
    // object.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("Error 2: Invalid game format: The file ends before the first player "
                         "line. " +
                         dir.File("bad.qmk")),
              std::string::npos)
        << r.err;
}

class NewGameTest : public test::CliTest {};

TEST_F(NewGameTest, WritesTheLaunchersFile) {
    const auto r =
        test::RunTool({"new-game", dir.File("n.qmk"), "GH", "Ren\u00E9e", "True", "Rook", "False"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The name arrives as UTF-8 and is stored with the single byte E9. The literal is split there
    // because the following e would otherwise be read as another hex digit. Five bytes of name and
    // 49 blanks put the flag at offset 54.
    EXPECT_EQ(ReadBytes(dir.File("n.qmk")),
              "GH\r\nRen\xE9"
              "e" +
                  std::string(49, ' ') + "True\r\n" + PlayerLine("Rook", false) + "\r\n 0 \r\n");
    // The scenario may also be given by number, here 12 for LUB, and the flags as 0 and 1. The
    // file from the first call is still there, so it must be replaced.
    ASSERT_EQ(test::RunTool({"new-game", dir.File("n.qmk"), "12", "a", "0", "b", "1"}).status, 0);
    EXPECT_EQ(ReadBytes(dir.File("n.qmk")).substr(0, 5), "LUB\r\n");
}

TEST_F(NewGameTest, RefusesWhatTheLauncherWouldNotWrite) {
    // At 55 characters the name would run past offset 54, where the flag is written.
    const std::string n55(55, 'n');
    // In order: an unknown code, a number past 12, a word that is no flag, a name that is too
    // long, a character the single-byte file cannot hold, a control character, and a missing last
    // argument.
    const cli::Args cases[] = {
        {"new-game", dir.File("n.qmk"), "XX", "a", "False", "b", "False"},
        {"new-game", dir.File("n.qmk"), "13", "a", "False", "b", "False"},
        {"new-game", dir.File("n.qmk"), "AL", "a", "maybe", "b", "False"},
        {"new-game", dir.File("n.qmk"), "AL", n55, "False", "b", "False"},
        {"new-game", dir.File("n.qmk"), "AL", "a", "False", "\u65E5", "False"},
        {"new-game", dir.File("n.qmk"), "AL", "a\tb", "False", "b", "False"},
        {"new-game", dir.File("n.qmk"), "AL", "a", "False", "b"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(test::RunTool(args).status, 2) << args.at(3);
    }
    // This has to come before the next call: it shows that none of the refused command lines
    // created a file.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{});
    // The arguments are valid here and the folder is missing, so it is the write that fails, with
    // status 1 instead of 2.
    const auto unwritable =
        test::RunTool({"new-game", dir.File("gone/n.qmk"), "AL", "a", "False", "b", "False"});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("No such file or directory"), std::string::npos);
}

TEST(Transcript, QuotesTextsOnOneLine) {
    // The row with the nul passes the length 4, because a string built from the bare literal would
    // stop at the nul.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"two\nlines", "\"two\\nlines\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\games", "\"C:\\\\games\""},
        {"crlf\r\n", "\"crlf\\r\\n\""},
        {std::string("nul\0", 4), "\"nul\\x00\""},
        {"\u00E9", "\"\u00E9\""},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(cli::Quoted(text), quoted);
    }
}

TEST(IniSettingsStore, KeepsValuesAcrossInstances) {
    test::TempFolder dir;
    const std::string path = dir.File("settings.ini");
    {
        // This store is destroyed before the second one opens the same path, so the values can
        // come back through the file alone.
        cli::IniSettingsStore store(path);
        EXPECT_FALSE(store.Read("Quillmark", "Filepath", "123").has_value());
        // A backslash, a line break and, below, an equals sign could be mistaken for ini syntax
        // and must survive the round trip.
        ASSERT_TRUE(store.Write("Quillmark", "Filepath", "123", "C:\\games\nsecond line"));
        ASSERT_TRUE(store.Write("Quillmark", "Summary", "123", "False"));
        ASSERT_TRUE(store.Write("Quillmark", "Filepath", "456", "/srv/a=b"));
    }
    cli::IniSettingsStore store(path);
    EXPECT_EQ(store.Read("Quillmark", "Filepath", "123"), "C:\\games\nsecond line");
    EXPECT_EQ(store.Read("Quillmark", "Summary", "123"), "False");
    EXPECT_EQ(store.Read("Quillmark", "Filepath", "456"), "/srv/a=b");
    // Summary was written for 123 but not for 456, so a lookup must match all three parts of the
    // key.
    EXPECT_FALSE(store.Read("Quillmark", "Summary", "456").has_value());
    EXPECT_FALSE(store.Read("Other", "Filepath", "123").has_value());
}

// The real executable, started with an argument list.
TEST(CliExecutable, RunsAScriptAndExitsWithItsStatus) {
    test::TempFolder dir;
    const std::string game = dir.File("g.qmk");
    const std::string script = dir.File("s.txt");
    const std::string out = dir.File("out.txt");
    test::WriteBytes(game,
                     JoinCrLf({"BOT", PlayerLine("A", false), PlayerLine("B", false), " 0 "}));
    test::WriteBytes(script, "random 0.6\npress mnuSave\n");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 of the child goes to a file, so its standard output can be compared byte for
    // byte once it has ended.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string cli = QM_CLI_PATH;
    std::vector<std::string> args = {cli, "play", game, script};
    // The pointers lead into the strings of args, so args must stay unchanged until the spawn
    // returns. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The files are read after this wait, since the child could still be writing them before it.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(out), "> random 0.6\nstatus \"It is B's turn.\"\n> press mnuSave\n");
    const std::string saved = ReadBytes(game);
    // The game file started with four lines, so 55 line ends show that the save wrote far more
    // than it was given.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 55) << "saved in full";
}

}  // namespace
}  // namespace qm
