#pragma once

// A hosted game and a joined one in one test, over the network in memory:
// the host's board window with faked ports, the joining side's view of it,
// and script lines run by either player.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "board/board_input.h"
#include "cli/play_script.h"
#include "files/file_system.h"
#include "net/net_host.h"
#include "net/net_join.h"
#include "support/fake_network.h"
#include "support/fake_ports.h"
#include "support/temp_folder.h"

namespace qm::test {

// The host's front end: every event as the window runs it, then the host
// hears of it.
class HostSide : public net::HostWatcher {
  public:
    // The host's game is a real file in a folder of the test's own.
    explicit HostSide(net::Network& network) : host(fb.w, network, *this) {
        fb.w.ports.files = RealFileSystem();
    }

    InputResult Deliver(const std::function<InputResult()>& event) override {
        const InputResult r = event();
        host.AfterEvent();
        return r;
    }
    void Joined(const std::string&) override { log.push_back("joined"); }
    void Rejected(const std::string&, net::RejectReason reason) override {
        log.push_back("rejected " + std::to_string(static_cast<int>(reason)));
    }
    void Dropped(const std::string&) override { log.push_back("dropped"); }

    FakeBoard fb;
    net::NetHost host;
    std::vector<std::string> log;
};

// The joining side's front end: answers from its own queue.
class JoinSide : public net::JoinWatcher {
  public:
    explicit JoinSide(net::Network& network) : join(network, *this, "test") {}

    Answer Ask(const MessageRequest& request) override {
        asked.push_back(request);
        if (onAsk) {
            onAsk();
        }
        if (!answers.empty()) {
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        if (request.buttons != Buttons::OK) {
            ADD_FAILURE() << "unanswered question on the joining side: " << request.text;
        }
        return Answer::OK;
    }
    void InputDone(int seq, net::InputOutcome outcome) override { results[seq] = outcome; }
    void StateChanged() override { states.push_back(join.state()); }

    net::NetJoin join;
    std::deque<Answer> answers;
    std::vector<MessageRequest> asked;
    std::map<int, net::InputOutcome> results;
    std::vector<net::JoinState> states;
    std::function<void()> onAsk;
};

enum class Who { Host, Remote };

struct Step {
    Who who;
    std::string line;  // a line of a play script
};

// A host and a joining side on one network, and the steps of both players.
class NetPlayers {
  protected:
    explicit NetPlayers(net::Network& network) : network_(network) {}
    virtual ~NetPlayers() = default;
    // Lets what is on its way arrive.
    virtual void Settle() = 0;

    net::Network& network_;  // first: the players below are made on it
    TempFolder dir;
    HostSide hostSide{network_};
    JoinSide joinSide{network_};
    BoardWindow& w = hostSide.fb.w;
    net::NetHost& host = hostSide.host;
    net::NetJoin& join = joinSide.join;

    // The game file, handed over and opened as the launcher does.
    void OpenHostGame(const std::string& name, const std::string& bytes) {
        WriteBytes(dir.File(name), bytes);
        w.g.FileTitle = name;
        w.g.GamePath = dir.File(name);
        ASSERT_EQ(OpenGame(w), InputResult::Done);
    }
    void StartHosting(std::uint8_t remoteSide = 2) {
        std::string reason;
        ASSERT_TRUE(host.Start({"127.0.0.1", 0, remoteSide, "test"}, reason)) << reason;
    }
    // Joins and waits until the whole view has come.
    void JoinHost(const std::string& code = "") {
        join.Join("127.0.0.1", host.Port(), code.empty() ? host.Code() : code);
        network_.Wait([&] { return join.state() != net::JoinState::Connecting; }, 30000);
        Settle();
    }

    // One line of a script, as that player gives it.
    net::InputOutcome Play(const Step& step);
    void RunAll(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.line);
            Play(s);
        }
    }
    // What the joining side sees is what the host shows.
    bool SameView() const;
    void ExpectSameView();
};

struct FakeNetworkHolder {
    FakeNetwork net;
};

class NetGameTest : public ::testing::Test, protected FakeNetworkHolder, protected NetPlayers {
  protected:
    NetGameTest() : NetPlayers(net) {}
    void Settle() override { net.Settle(); }
};

// The lines played by one person at one board window, with that window's
// answers and dice: what the networked game must come to.
void PlayLocally(FakeBoard& fb, const std::vector<Step>& steps);

// The same game opened at one board window, from a copy in a folder of its own.
struct LocalGame {
    LocalGame(const std::string& name, const std::string& bytes);
    // The file after the steps and the close that saves it, or a save.
    std::string PlayAndClose(const std::vector<Step>& steps);
    std::string PlayAndSave(const std::vector<Step>& steps);

    TempFolder folder;
    FakeBoard fb;
    std::string path;
};

cli::ScriptAction ParseLine(const std::string& line);

// The recorded game of Gorsehold to its end (tests/cli/golden), Hazel
// (brightpaw) at the host and Rook (darkpaw) joined; Rook's dice are the
// host's, and so is Rook's save: the joining player cannot save.
std::string GorseholdGame();
const std::vector<Step>& GorseholdUntilLastTurn();
// Korvash, alone in the burned fortress, attacks the Shrews and falls.
const std::vector<Step>& GorseholdLastTurn();

// That game opened at the host, hosted for Rook's side.
class GorseholdHosted : public NetGameTest {
  protected:
    const std::string game = "gorsehold.qmk";
    const std::string original = GorseholdGame();

    void SetUp() override {
        ASSERT_FALSE(original.empty());
        OpenHostGame(game, original);
        StartHosting(2);
    }
};

}  // namespace qm::test
