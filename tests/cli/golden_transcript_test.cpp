// Whole scripted games run by the real quillmark-cli executable, compared
// with the transcripts kept beside them in tests/cli/golden/: NAME.qmk is
// the game file, NAME.script the script, NAME.transcript what the tool
// prints.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

extern char** environ;

namespace qm {
namespace {

namespace fs = std::filesystem;

const std::string kGolden = std::string(QM_SOURCE_DIR) + "/tests/cli/golden/";

struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Starts the executable with an argument list and waits for it.
ToolRun RunExecutable(const test::TempFolder& dir, std::vector<std::string> args) {
    const std::string out = dir.File("stdout.txt");
    const std::string err = dir.File("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    args.insert(args.begin(), QM_CLI_PATH);
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    ToolRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.err = "cannot start " + args[0];
        return run;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    run.out = test::ReadBytes(out);
    run.err = test::ReadBytes(err);
    return run;
}

struct GoldenGame {
    const char* name;
    bool ends;  // the game is won: its file is deleted
};

TEST(GoldenTranscript, WholeGamesPlayAsRecorded) {
    const GoldenGame games[] = {
        {"gorsehold_to_the_end", true},
        {"cli_example", false},
    };
    for (const GoldenGame& g : games) {
        SCOPED_TRACE(g.name);
        test::TempFolder dir;
        const std::string game = dir.File(std::string(g.name) + ".qmk");
        const std::string original = test::ReadBytes(kGolden + g.name + ".qmk");
        ASSERT_FALSE(original.empty());
        test::WriteBytes(game, original);
        const ToolRun run = RunExecutable(dir, {"play", game, kGolden + g.name + ".script"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, test::ReadBytes(kGolden + g.name + ".transcript"));
        EXPECT_EQ(fs::exists(game), !g.ends);
        if (g.ends) {
            EXPECT_EQ(run.out.substr(run.out.size() - 6), "ended\n");
        } else {
            const std::string saved = test::ReadBytes(game);
            EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 55 + 3) << "saved in full";
        }
    }
}

// The example game of docs/cli.md is the recorded one, script and
// transcript alike.
TEST(GoldenTranscript, TheGuidesExampleIsTheRecordedGame) {
    const std::string guide = test::ReadBytes(std::string(QM_SOURCE_DIR) + "/docs/cli.md");
    for (const char* part : {"cli_example.script", "cli_example.transcript"}) {
        SCOPED_TRACE(part);
        const std::string text = test::ReadBytes(kGolden + part);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(guide.find("```\n" + text + "```\n"), std::string::npos)
            << "docs/cli.md does not show " << part << " as it is";
    }
}

}  // namespace
}  // namespace qm
