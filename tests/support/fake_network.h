#pragma once

// A network in memory with a clock of its own: both ends of a game in one
// test, every byte counted, and the line cut whenever a test likes.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/transport.h"

namespace qm::test {

class FakeNetwork : public net::Network {
  public:
    FakeNetwork();
    ~FakeNetwork() override;

    // Only the loopback addresses exist here.
    std::unique_ptr<net::Listener> Listen(const std::string& address, int port,
                                          net::AcceptHandler onAccept,
                                          std::string& reason) override;
    std::unique_ptr<net::Connection> Connect(const std::string& address, int port) override;
    void After(int ms, std::function<void()> fn) override;
    bool Wait(const std::function<bool()>& done, int timeoutMs) override;
    std::int64_t NowMs() override { return now_; }

    // Runs everything that is due now.
    void Settle();
    // Moves the clock on, running what falls due on the way.
    void Advance(int ms);
    // Every connection goes down at once; both ends hear of it.
    void CutAll();

    std::size_t bytesToHost = 0;    // sent by connecting ends
    std::size_t bytesFromHost = 0;  // sent by accepted ends

    struct Pipe;  // the two ends of one connection

  private:
    class End;
    class FakeListener;
    bool RunOne();
    void Deliver(const std::shared_ptr<Pipe>& pipe, std::size_t end);
    void Post(std::function<void()> fn) { ready_.push_back(std::move(fn)); }

    std::int64_t now_ = 0;
    std::deque<std::function<void()>> ready_;
    std::multimap<std::int64_t, std::function<void()>> timers_;
    std::map<int, net::AcceptHandler*> listeners_;
    std::vector<std::weak_ptr<Pipe>> pipes_;
    int nextPort_ = 40000;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Records what one raw end of a connection hears: for tests that speak to
// the host byte by byte.
class RecordingEvents : public net::ConnectionEvents {
  public:
    void OnConnected() override { connected = true; }
    void OnBytes(std::string_view bytes) override { received += bytes; }
    void OnClosed(const std::string& why) override {
        closed = true;
        reason = why;
    }
    bool connected = false;
    bool closed = false;
    std::string received;
    std::string reason;
};

}  // namespace qm::test
