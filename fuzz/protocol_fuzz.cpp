// Feeds arbitrary bytes to the network protocol's readers and to both ends
// of a networked game: the host of a game of Gorsehold, as a stranger or as
// the player who joined with the right code, and the joining side, as if
// from a host. Whatever comes, the game must stay whole: no crash, the
// board never left inside an event, a message never trusted past its
// check, and a connection ended rather than the game.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "board/board_input.h"
#include "core/ports/queued_random.h"
#include "core/ports/quiet_ports.h"
#include "files/empty_file_system.h"
#include "net/line_framer.h"
#include "net/net_host.h"
#include "net/net_join.h"
#include "net/protocol.h"
#include "scenarios/scenario_catalogue.h"

namespace {

using namespace qm;

// Aborts rather than returning, so the fuzzer takes a broken rule for a crash and keeps the input.
void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// One connection whose other end is the fuzzer, which keeps hold of what
// the connection leaves behind when its owner ends it.
struct LineState {
    // Null until the owner sets it, and again after Close or the connection's end, so every
    // delivery has to test it first.
    net::ConnectionEvents* events = nullptr;
    bool closed = false;
};

class FuzzConnection : public net::Connection {
  public:
    explicit FuzzConnection(std::shared_ptr<LineState> state) : state_(std::move(state)) {}
    // The fuzzer's share of the state outlives the connection; without this reset it would go on
    // calling an owner that has let go.
    ~FuzzConnection() override { state_->events = nullptr; }
    void SetEvents(net::ConnectionEvents* e) override { state_->events = e; }
    void Send(std::string_view) override {}
    void Close() override {
        state_->events = nullptr;
        state_->closed = true;
    }
    std::string PeerAddress() const override { return "127.0.0.1"; }

  private:
    std::shared_ptr<LineState> state_;
};

class FuzzListener : public net::Listener {
  public:
    int Port() const override { return 1; }
};

// Tasks run in order; the clock moves only when the fuzzer says.
class FuzzNetwork : public net::Network {
  public:
    std::unique_ptr<net::Listener> Listen(const std::string&, int, net::AcceptHandler onAccept,
                                          std::string&) override {
        // Kept so that FuzzHost can bring in a connection by hand; it is empty until the host has
        // started listening.
        accept = std::move(onAccept);
        return std::make_unique<FuzzListener>();
    }
    std::unique_ptr<net::Connection> Connect(const std::string&, int) override {
        outgoing = std::make_shared<LineState>();
        // OnConnected comes from a queued task, not from inside Connect, so the caller can take
        // the connection and set its events first. The task holds its own share of the state and
        // finds null events if the connection was dropped meanwhile.
        After(0, [line = outgoing] {
            if (line->events != nullptr) {
                line->events->OnConnected();
            }
        });
        return std::make_unique<FuzzConnection>(outgoing);
    }
    // A multimap keeps equal keys in the order they were added, so tasks due at the same moment
    // run first come, first served.
    void After(int ms, std::function<void()> fn) override { timers.emplace(now + ms, std::move(fn)); }
    // Leaves the clock alone and ignores the timeout: once no due task is left it gives up and
    // reports whether `done` holds.
    bool Wait(const std::function<bool()>& done, int) override {
        while (!done() && RunDue()) {
        }
        return done();
    }
    std::int64_t NowMs() override { return now; }

    bool RunDue() {
        if (timers.empty() || timers.begin()->first > now) {
            return false;
        }
        // The task leaves the queue before it runs, because it may add timers or come back here
        // through Wait, and would otherwise be run twice.
        auto fn = std::move(timers.begin()->second);
        timers.erase(timers.begin());
        fn();
        return true;
    }
    void Settle() {
        // The cap ends a run of tasks that keep queueing each other with no delay.
        for (int n = 0; n < 10000 && RunDue(); ++n) {
        }
    }

    net::AcceptHandler accept;
    // Never null, so FuzzJoin can look at its events whether or not Connect was called.
    std::shared_ptr<LineState> outgoing = std::make_shared<LineState>();
    std::int64_t now = 0;
    std::multimap<std::int64_t, std::function<void()>> timers;
};

class Front : public net::HostWatcher, public net::JoinWatcher {
  public:
    InputResult Deliver(const std::function<InputResult()>& event) override { return event(); }
    Answer Ask(const MessageRequest& request) override {
        return request.buttons == Buttons::OK ? Answer::OK : Answer::No;
    }
};

// The input cut into chunks at the bytes that the first byte names.
template <typename Feed>
void Chunks(std::string_view data, Feed feed) {
    // The cutting byte stays at the end of its chunk: ";ab;cd" is fed as "ab;" and then "cd".
    // Empty data feeds nothing.
    const char cut = data.empty() ? '\n' : data.front();
    std::size_t start = data.empty() ? 0 : 1;
    while (start < data.size()) {
        std::size_t end = data.find(cut, start);
        end = end == std::string_view::npos ? data.size() : end + 1;
        feed(data.substr(start, end - start));
        start = end;
    }
}

// Tries each framed line as a message of either side. What decodes must still decode after being
// encoded again; the two messages are not compared field by field.
void FuzzReaders(std::string_view data) {
    net::LineFramer framer(net::kMaxJoinerLine);
    framer.Add(data);
    while (auto line = framer.Next()) {
        if (auto m = net::DecodeJoinerMessage(*line)) {
            const std::string again = net::Encode(*m);
            Check(net::DecodeJoinerMessage(again.substr(0, again.size() - 1)).has_value(),
                  "a joining side's message reads back");
        }
        if (auto m = net::DecodeHostMessage(*line)) {
            const std::string again = net::Encode(*m);
            Check(net::DecodeHostMessage(again.substr(0, again.size() - 1)).has_value(),
                  "a host's message reads back");
        }
    }
}

// Hosts scenario 7 and hands the host one connection. With `joined` a valid Hello carrying the
// host's own code goes first, so the fuzzed bytes arrive from an accepted player; without it they
// come from a stranger.
void FuzzHost(std::string_view data, bool joined) {
    QuietPorts quiet;
    QueuedRandom random{11};
    EmptyFileSystem files;
    BoardWindow w{{quiet, random, quiet, quiet, quiet, quiet, quiet, files}};
    ClearBoard(w.g, w.v);
    InitTerrainRules(w.g.TerrainRules);
    w.g.ScenarioId = 7;
    SetUpScenario(w.g, w.v, 7);
    DrawBoard(w.v, w.g);
    w.g.CurrentSide = 2;
    FuzzNetwork net;
    Front front;
    net::NetHost host(w, net, front);
    std::string reason;
    Check(host.Start({"127.0.0.1", 0, 2, "fuzz"}, reason), "hosting starts");
    auto line = std::make_shared<LineState>();
    net.accept(std::make_unique<FuzzConnection>(line));
    if (joined && line->events != nullptr) {
        line->events->OnBytes(net::Encode(net::JoinerMessage{net::Hello{
            net::kProtocolVersion, "fuzz", host.Code()}}));
        net.Settle();
        Check(host.Connected(), "the right code joins");
    }
    // Each chunk is one round: bytes if the line is still open, the tasks due, the host's
    // follow-up, then one second more and the tasks that fall due by it. A 5000 ms timer set
    // before the first round therefore runs in the fifth.
    Chunks(data, [&](std::string_view chunk) {
        if (line->events != nullptr) {
            line->events->OnBytes(chunk);
        }
        net.Settle();
        host.AfterEvent();
        net.now += 1000;
        net.Settle();
    });
    Check(w.handlerDepth == 0, "no event left half run");
    Check(!w.closed, "the joining side never closes the host's window");
    Check(w.g.CurrentSide == 1 || w.g.CurrentSide == 2, "a side to move");
    // Either the line is still open or the host has dropped its player; a closed line with a
    // connected player would fail.
    Check(!line->closed || !host.Connected(), "a closed line is no player");
}

void FuzzJoin(std::string_view data) {
    FuzzNetwork net;
    Front front;
    net::NetJoin join(net, front, "fuzz");
    join.Join("127.0.0.1", 1, "K7QM-4TXZ");
    // Runs the queued OnConnected before any bytes arrive.
    net.Settle();
    Chunks(data, [&](std::string_view chunk) {
        // Looked up through `net` each round, since another Connect would put a new line there.
        if (net.outgoing->events != nullptr) {
            net.outgoing->events->OnBytes(chunk);
        }
        net.Settle();
        // A click once joined mixes the player's own actions with whatever the host's bytes say.
        if (join.state() == net::JoinState::Joined) {
            join.Click(1, 1);
        }
        net.now += 1000;
        net.Settle();
    });
    // Unlike the host's check, this one also lets side 0 pass.
    Check(join.state() != net::JoinState::Joined || join.currentSide() <= 2, "a side to move");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    // The first byte picks the target and is not passed on: 6 gives 6 % 4 = 2, the host with a
    // joined player. An empty input has no such byte and is turned away above.
    switch (data[0] % 4) {
        case 0:
            FuzzReaders(bytes);
            break;
        case 1:
            FuzzHost(bytes, false);
            break;
        case 2:
            FuzzHost(bytes, true);
            break;
        default:
            FuzzJoin(bytes);
            break;
    }
    return 0;
}
