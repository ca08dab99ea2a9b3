// Networked play on the loopback: the round trip of one input of the
// joining player, and the bytes a turn costs each way.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "board/board_input.h"
#include "core/ports/queued_random.h"
#include "core/ports/quiet_ports.h"
#include "files/file_system.h"
#include "net/net_host.h"
#include "net/net_join.h"
#include "net/posix_network.h"

namespace {

using namespace qm;

constexpr int kWaitMs = 10000;

// Counts what every connection sends, by the side that sends it.
class CountingNetwork : public net::Network {
  public:
    explicit CountingNetwork(net::Network& inner) : inner_(inner) {}
    std::unique_ptr<net::Listener> Listen(const std::string& address, int port,
                                          net::AcceptHandler onAccept,
                                          std::string& reason) override {
        return inner_.Listen(
            address, port,
            [this, onAccept](std::unique_ptr<net::Connection> c) {
                onAccept(std::make_unique<Counted>(std::move(c), fromHost));
            },
            reason);
    }
    std::unique_ptr<net::Connection> Connect(const std::string& address, int port) override {
        return std::make_unique<Counted>(inner_.Connect(address, port), toHost);
    }
    void After(int ms, std::function<void()> fn) override { inner_.After(ms, std::move(fn)); }
    bool Wait(const std::function<bool()>& done, int timeoutMs) override {
        return inner_.Wait(done, timeoutMs);
    }
    std::int64_t NowMs() override { return inner_.NowMs(); }

    std::size_t fromHost = 0, toHost = 0;

  private:
    class Counted : public net::Connection {
      public:
        Counted(std::unique_ptr<net::Connection> c, std::size_t& count)
            : c_(std::move(c)), count_(count) {}
        void SetEvents(net::ConnectionEvents* events) override { c_->SetEvents(events); }
        void Send(std::string_view bytes) override {
            count_ += bytes.size();
            c_->Send(bytes);
        }
        void Close() override { c_->Close(); }
        std::string PeerAddress() const override { return c_->PeerAddress(); }

      private:
        std::unique_ptr<net::Connection> c_;
        std::size_t& count_;
    };
    net::Network& inner_;
};

class Front : public net::HostWatcher, public net::JoinWatcher {
  public:
    InputResult Deliver(const std::function<InputResult()>& event) override { return event(); }
    Answer Ask(const MessageRequest& request) override {
        return request.buttons == Buttons::OK ? Answer::OK : Answer::Yes;
    }
    void InputDone(int seq, net::InputOutcome outcome) override {
        done[seq] = outcome != net::InputOutcome::Refused;
    }
    std::map<int, bool> done;
};

// The recorded game of Gorsehold hosted on the loopback, Rook (side 2)
// joined, both ends on one event loop.
struct Hosted {
    std::string folder;
    QuietPorts quiet;
    QueuedRandom random{5};
    BoardWindow w{{quiet, random, quiet, quiet, quiet, quiet, quiet, RealFileSystem()}};
    net::PosixNetwork loop;
    CountingNetwork net{loop};
    Front front;
    net::NetHost host{w, net, front};
    net::NetJoin join{net, front, "bench"};

    Hosted() {
        char pattern[] = "/tmp/quillmark-bench-XXXXXX";
        folder = mkdtemp(pattern);
        std::ifstream in(std::string(QM_SOURCE_DIR) + "/tests/cli/golden/gorsehold_to_the_end.qmk",
                         std::ios::binary);
        std::ofstream(folder + "/g.qmk", std::ios::binary) << in.rdbuf();
        w.g.FileTitle = "g.qmk";
        w.g.GamePath = folder + "/g.qmk";
        OpenGame(w);
        std::string reason;
        host.Start({"127.0.0.1", 0, 2, "bench"}, reason);
        join.Join("127.0.0.1", host.Port(), host.Code());
        net.Wait(
            [&] { return join.state() == net::JoinState::Joined && !join.view().caption.empty(); },
            kWaitMs);
    }
    ~Hosted() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // One input of the joining player, until the host's answer is back.
    void Remote(int seq) {
        net.Wait([&] { return front.done.count(seq) != 0; }, kWaitMs);
    }
    void Local(const std::function<InputResult()>& input) {
        input();
        host.AfterEvent();
    }
    // Hazel moves Aldric and the Shrews one square along row 10, at the host.
    void HazelMoves(int from, int to) {
        Local([&] { return PressControl(w, "cmdMove"); });
        Local([&] { return ClickSquareInput(w, from, 10); });
        Local([&] { return PressControl(w, "cmdDoneSel"); });
        Local([&] { return ClickSquareInput(w, to, 10); });
        Local([&] { return PressControl(w, "cmdMove"); });
        net.Wait([&] { return join.MyTurn(); }, kWaitMs);
    }
};

// Square Information switched on and off by the joining player on its
// turn: the input there, the board's answer and the changed controls back.
void BM_InputRoundTripOnLoopback(benchmark::State& state) {
    Hosted h;
    h.HazelMoves(13, 14);
    for (auto _ : state) {
        h.Remote(h.join.Press("cmdSquareDetails"));
    }
    state.counters["bytes_back"] =
        benchmark::Counter(static_cast<double>(h.net.fromHost), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InputRoundTripOnLoopback)->Unit(benchmark::kMicrosecond);

// Two turns: Rook moves the Misc. Helpers one square from the joined
// side, then Hazel moves Aldric and the Shrews one square at the host; the
// next iteration moves them back.
void BM_BytesPerTurn(benchmark::State& state) {
    Hosted h;
    h.HazelMoves(13, 14);
    const std::size_t fromHost = h.net.fromHost, toHost = h.net.toHost;
    bool out = true;
    for (auto _ : state) {
        h.Remote(h.join.Press("cmdMove"));
        h.Remote(h.join.Click(out ? 18 : 17, 9));
        h.Remote(h.join.Press("cmdDoneSel"));
        h.Remote(h.join.Click(out ? 17 : 18, 9));
        h.Remote(h.join.Press("cmdMove"));
        h.net.Wait([&] { return !h.join.MyTurn(); }, kWaitMs);
        h.HazelMoves(out ? 14 : 13, out ? 13 : 14);
        out = !out;
    }
    const double turns = 2.0 * static_cast<double>(state.iterations());
    state.counters["host_to_joiner_per_turn"] =
        static_cast<double>(h.net.fromHost - fromHost) / turns;
    state.counters["joiner_to_host_per_turn"] = static_cast<double>(h.net.toHost - toHost) / turns;
    state.counters["joining_bytes"] = static_cast<double>(fromHost);
}
BENCHMARK(BM_BytesPerTurn)->Unit(benchmark::kMillisecond);

}  // namespace
