// `quillmark-cli host` and `join`, two runs of the real executable talking
// over the loopback: a whole scripted game, and the joining side turned
// away.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

constexpr int kBound = 120000;  // ms: a run that hangs is killed, never waited for

const std::string kGolden = std::string(QM_SOURCE_DIR) + "/tests/cli/golden/";

// Rook's side of the recorded game of Gorsehold, and Hazel's with the dice.
const char* const kHazel =
    "wait join\n"
    "press cmdMove\nclick 13 10\npress cmdDoneSel\nclick 14 10\nclick 15 10\nclick 16 10\n"
    "random 0.9\npress cmdMove\nwait turn\n"
    "press cmdAttack\nclick 15 5\nanswer Yes\nclick 15 4\nwait turn\n";
// Each "wait turn" hands over to the other script, so the two interleave in the order kBoth lists:
// Hazel's move, Rook's attack, Hazel's attack, Rook's move. Hazel's closing wait keeps the host up
// until Rook's last move is in; Rook's closing wait ends when the host closes.
const char* const kRook =
    "wait turn\n"
    "press cmdAttack\nclick 17 10\nanswer Yes\nclick 16 10\ncheck 1 1\npress cmdDoneSel\n"
    "wait turn\npress cmdMove\nclick 18 9\npress cmdDoneSel\nclick 17 9\npress cmdMove\n"
    "wait turn\n";
// Both as one person plays them at one board window.
const char* const kBoth =
    "press cmdMove\nclick 13 10\npress cmdDoneSel\nclick 14 10\nclick 15 10\nclick 16 10\n"
    "random 0.9\npress cmdMove\n"
    "press cmdAttack\nclick 17 10\nanswer Yes\nclick 16 10\ncheck 1 1\npress cmdDoneSel\n"
    "press cmdAttack\nclick 15 5\nanswer Yes\nclick 15 4\n"
    "press cmdMove\nclick 18 9\npress cmdDoneSel\nclick 17 9\npress cmdMove\n";

// A running host and what another run needs to reach it. The port stays 0 when no hosting line
// could be read, which the tests check before they join.
struct Hosted {
    std::unique_ptr<test::ChildProcess> process;
    int port = 0;
    std::string code;
};

class HostJoin : public ::testing::Test {
  protected:
    // Shared by the runs of one test, which are kept apart by their file names. As a fixture
    // member it outlives the Hosted objects in the test bodies.
    test::TempFolder dir;

    std::string Put(const std::string& name, const std::string& text) {
        test::WriteBytes(dir.File(name), text);
        return dir.File(name);
    }
    // Starts the host and reads its port and join code from the transcript.
    Hosted Host(const std::string& game, const std::string& script) {
        Hosted h;
        h.process = std::make_unique<test::ChildProcess>(
            std::vector<std::string>{QM_CLI_PATH, "host", "--timeout", "60", dir.File(game),
                                     Put("host.script", script)},
            dir.File("host.out"), dir.File("host.err"));
        // The host is given no port, so the port and the code are known here from this line alone,
        // and nothing can join before it is printed.
        const std::string line = test::WaitForLine(dir.File("host.out"), "hosting ", kBound);
        std::istringstream words(line);
        std::string keyword, address, code;
        words >> keyword >> address >> h.port >> code;
        EXPECT_EQ(address, "\"127.0.0.1\"") << "the tool listens on the loopback unless told";
        // Takes off the quotes: a code such as AAAA-AAAA is 11 characters with them, and substr(1,
        // 9) leaves the 9 inside. A word of two characters or fewer gives an empty code.
        h.code = code.size() > 2 ? code.substr(1, code.size() - 2) : "";
        return h;
    }
    // Runs one joining side to its end and returns its exit status. The code goes into a file
    // handed to ChildProcess apart from the arguments, so it does not stand on the command line. A
    // second run in the same test needs its own name if the files of the first are still to be
    // read.
    int Join(const Hosted& h, const std::string& code, const std::string& script,
             const std::string& name = "join") {
        Put(name + ".code", code + "\n");
        test::ChildProcess joining({QM_CLI_PATH, "join", "127.0.0.1", std::to_string(h.port),
                                    Put(name + ".script", script)},
                                   dir.File(name + ".out"), dir.File(name + ".err"),
                                   dir.File(name + ".code"));
        return joining.Wait(kBound);
    }
    std::string Read(const std::string& name) { return test::ReadBytes(dir.File(name)); }
};

// Rook's side again, with the line cut in the middle of Rook's move.
const char* const kRookWithADrop =
    "wait turn\n"
    "press cmdAttack\nclick 17 10\nanswer Yes\nclick 16 10\ncheck 1 1\npress cmdDoneSel\n"
    "wait turn\npress cmdMove\nclick 18 9\ndrop\npress cmdDoneSel\nclick 17 9\npress cmdMove\n"
    "wait turn\n";

TEST_F(HostJoin, AScriptedGameEndsAsAtOneBoardWindow) {
    struct Case {
        const char* name;
        const char* rook;
    };
    // Both game files are written anew in each pass, so the second game starts from the recorded
    // position and not from where the first one stopped.
    for (const Case& c : {Case{"straight through", kRook}, Case{"with a drop", kRookWithADrop}}) {
        SCOPED_TRACE(c.name);
        const std::string original = test::ReadBytes(kGolden + "gorsehold_to_the_end.qmk");
        Put("hosted.qmk", original);
        Put("local.qmk", original);
        Hosted h = Host("hosted.qmk", kHazel);
        ASSERT_GT(h.port, 0) << Read("host.err");
        // Join blocks until Rook's script is through while the host runs beside it, so the host
        // can be waited for only afterwards.
        EXPECT_EQ(Join(h, h.code, c.rook), 0) << Read("join.err");
        EXPECT_EQ(h.process->Wait(kBound), 0) << Read("host.err");

        test::ChildProcess local(
            {QM_CLI_PATH, "play", dir.File("local.qmk"), Put("both.script", kBoth)},
            dir.File("local.out"), dir.File("local.err"));
        ASSERT_EQ(local.Wait(kBound), 0) << Read("local.err");
        // The same moves at one board window must leave the same bytes in the game file, with or
        // without a lost line on the way.
        EXPECT_EQ(Read("hosted.qmk"), Read("local.qmk"));

        const std::string host = Read("host.out"), join = Read("join.out");
        EXPECT_NE(join.find("joined side 2\n"), std::string::npos) << join;
        EXPECT_NE(join.find("message \"Not Enough Attack Units\" YesNo"), std::string::npos)
            << "Rook's own question, on Rook's side";
        EXPECT_NE(host.find("remote message \"Not Enough Attack Units\" YesNo"), std::string::npos);
        EXPECT_NE(host.find("remote press cmdDoneSel\n"), std::string::npos);
        EXPECT_NE(join.find("host closed"), std::string::npos) << "the host's script ended";
        const bool dropped = host.find("dropped ") != std::string::npos;
        // Compares pointers, not text, which works because the case stores the very pointer
        // kRookWithADrop.
        EXPECT_EQ(dropped, c.rook == kRookWithADrop) << host;
        if (dropped) {
            // The script has no step for joining again: the side comes back as side 2 right after
            // the loss, and the steps after "drop" finish the move.
            EXPECT_NE(join.find("lost\njoined side 2\n"), std::string::npos) << join;
        }
    }
}

TEST_F(HostJoin, AWrongCodeIsTurnedAwayAndTheRightOneStillJoins) {
    Put("hosted.qmk", test::ReadBytes(kGolden + "gorsehold_to_the_end.qmk"));
    // The run that is turned away must not satisfy "wait join". The host waits on until the right
    // code comes, and "wait drop" is over when that side leaves.
    Hosted h = Host("hosted.qmk", "wait join\nwait drop\n");
    ASSERT_GT(h.port, 0) << Read("host.err");
    EXPECT_EQ(Join(h, "AAAA-AAAA", "leave\n", "stranger"), 1);
    EXPECT_NE(Read("stranger.err").find("did not accept the join code"), std::string::npos)
        << Read("stranger.err");
    EXPECT_EQ(Join(h, h.code, "leave\n"), 0) << Read("join.err");
    EXPECT_EQ(h.process->Wait(kBound), 0) << Read("host.err");
    const std::string host = Read("host.out");
    EXPECT_NE(host.find("rejected code\n"), std::string::npos) << host;
    EXPECT_NE(host.find("joined \"127.0.0.1\"\n"), std::string::npos) << host;
    EXPECT_NE(host.find("dropped \"the other player left\"\n"), std::string::npos) << host;
}

TEST_F(HostJoin, TheCodeNeverComesFromTheCommandLine) {
    // No host runs here. Status 2 refuses the arguments themselves, unlike the 1 that a wrong code
    // gives.
    test::ChildProcess joining({QM_CLI_PATH, "join", "--code", "K7QM-4TXZ", "127.0.0.1", "1",
                                Put("join.script", "leave\n")},
                               dir.File("join.out"), dir.File("join.err"));
    EXPECT_EQ(joining.Wait(kBound), 2) << "no such option";
}

}  // namespace
}  // namespace qm
