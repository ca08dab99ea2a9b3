// What the tool says on standard error when a file, a path or an argument
// holds control characters: one line per message, nothing the terminal
// could take as a command, and the failures that end a command named.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "cli/cli_fixture.h"
#include "files/game_file_samples.h"

namespace qm {
namespace {

using test::ReadBytes;

// No byte that a terminal acts on, and the line breaks where expected.
void ExpectSafeLines(const std::string& err, int lines) {
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), lines) << err;
    for (char c : err) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(c == '\n' || (byte >= 0x20 && byte != 0x7F))
            << "byte " << int{byte} << " in " << err;
    }
    EXPECT_EQ(err.find("\xc2\x9b"), std::string::npos) << err;
}

class ErrorLines : public test::CliTest {
  protected:
    // A game file whose fourth line is a terminal's "clear screen", in a file
    // whose name holds a line break.
    std::string BadFile() {
        return Put("bad\nname.qmk", "AL\r\n" + test::PlayerLine("Ann", false) + "\r\n" +
                                        test::PlayerLine("Bob", false) + "\r\n\x1b[2J\r\n");
    }
};

TEST_F(ErrorLines, ABadFilesTextAndPathAreEscaped) {
    const std::string path = BadFile();
    const std::string shownPath = dir.File("bad\\nname.qmk");
    const std::string failure =
        "Error 3: Invalid game format: Line 4: \"\\x1B[2J\" is not a number (the number of the "
        "side to move). " +
        dir.File("bad: name.qmk");  // the box's lines joined
    const auto state = test::RunTool({"state", path, "--json"});
    EXPECT_EQ(state.status, 1);
    EXPECT_EQ(state.err, "quillmark-cli: cannot load " + shownPath + ": " + failure + "\n");
    ExpectSafeLines(state.err, 1);

    const auto play = Play("bad\nname.qmk", "answer Cancel\n");
    EXPECT_EQ(play.status, 1);
    EXPECT_EQ(play.err, "quillmark-cli: cannot load " + shownPath + ": " + failure + "\n");
    EXPECT_EQ(play.out.find("ended"), std::string::npos) << "a game that never started never ended";
}

TEST_F(ErrorLines, ArgumentsAndScriptWordsAreEscaped) {
    Put("g.qmk", test::JoinCrLf(test::FullGameLines("AL", {{15, 7, 7}, {16, 7, 2}})));
    struct Case {
        cli::Args args;
        int status;
        std::string shown;  // on the first line of standard error
    };
    const Case cases[] = {
        {{"no\x1b]0;title\x07such"}, 2, "unknown command 'no\\x1B]0;title\\x07such'"},
        {{"scenario", "1\n2", "--json"}, 1, "no scenario '1\\n2'"},
        {{"state", "--seed", "\x9b", dir.File("g.qmk"), "--json"}, 2, "not '\\x9B'"},
        {{"new-game", dir.File("n.qmk"), "AL", "a\x7f", "False", "b", "False"},
         2,
         "the name 'a\\x7F' holds a control character"},
        {{"new-game", dir.File("n.qmk"), "AL", "a\xc2\x9b", "False", "b", "False"},
         2,
         "the name 'a\\u009B' holds a control character"},
        {{"selfplay", "--games", "\x1b[1m"}, 2, "not '\\x1B[1m'"},
    };
    for (const Case& c : cases) {
        const auto r = test::RunTool(c.args);
        EXPECT_EQ(r.status, c.status) << c.shown;
        const std::string first = r.err.substr(0, r.err.find('\n'));
        EXPECT_NE(first.find(c.shown), std::string::npos) << first;
        ExpectSafeLines(r.err, static_cast<int>(std::count(r.err.begin(), r.err.end(), '\n')));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("n.qmk")));

    const auto script = Play("g.qmk", "press \"cmd\\nMove\\x1b\"\n");
    EXPECT_EQ(script.status, 1);
    ExpectSafeLines(script.err, 1);
}

// Cancel on the closing save's question: the command fails, and standard
// error says where and why, not only the transcript.
TEST_F(ErrorLines, AFailedClosingSaveNamesThePathAndTheReason) {
    const std::string path =
        Put("g.qmk", test::JoinCrLf(test::FullGameLines("AL", {{15, 7, 7}, {16, 7, 2}})));
    ::chmod(path.c_str(), 0444);
    const auto r = Play("g.qmk", "answer Cancel\npress mnuSummary\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("message \"Quillmark\" RetryCancel \"The game could not be saved to\\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.err, "quillmark-cli: the game could not be saved to " + path +
                         ": the file is read-only; the file stays as it was on disk\n");
}

}  // namespace
}  // namespace qm
