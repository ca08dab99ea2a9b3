/*
 * Carries bytes between the two ends of each Pipe through a queue of tasks and a simulated clock.
 * Connecting, sending, closing and setting events only change the Pipe and queue a task, so no
 * connection handler runs inside those calls. Handlers run when Settle, Advance or Wait takes
 * tasks through RunOne, and time moves only in Advance and Wait. A Pipe is kept alive by its ends;
 * the network and its queued tasks hold weak pointers.
 */
#include "support/fake_network.h"

#include <algorithm>
#include <array>

namespace qm::test {

// End 0 is the one that connected, end 1 the one the listener accepted.
struct FakeNetwork::Pipe {
    // Not owned. While an entry is null, bytes and notices for that end stay in the Pipe.
    std::array<net::ConnectionEvents*, 2> events{};
    std::array<std::string, 2> inbox;     // bytes on their way to end k
    std::array<bool, 2> closedByOwner{};  // end k has called Close
    std::array<bool, 2> closeNotice{};    // end k is to hear that the line is down
    std::array<bool, 2> deliveryQueued{};
    std::array<bool, 2> connectedNotice{};  // end k is to hear that it is connected
    bool down = false;                      // nothing travels any more
};

class FakeNetwork::End : public net::Connection {
  public:
    End(FakeNetwork& net, std::shared_ptr<Pipe> pipe, int side)
        : net_(net), pipe_(std::move(pipe)), side_(side) {}
    ~End() override {
        Close();
        // Close returns early on a second call, so a receiver set after the first one is cleared
        // here.
        pipe_->events.at(Me()) = nullptr;
    }
    void SetEvents(net::ConnectionEvents* events) override {
        pipe_->events.at(Me()) = events;
        // Bytes and notices may have come before there was a receiver; this hands them over.
        net_.Deliver(pipe_, Me());
    }
    void Send(std::string_view bytes) override {
        // Dropped bytes are not counted, but bytes sent to an end that has closed are.
        if (pipe_->down || pipe_->closedByOwner.at(Me())) {
            return;
        }
        (side_ == 0 ? net_.bytesToHost : net_.bytesFromHost) += bytes.size();
        pipe_->inbox.at(Other()) += bytes;
        net_.Deliver(pipe_, Other());
    }
    void Close() override {
        if (pipe_->closedByOwner.at(Me())) {
            return;
        }
        pipe_->closedByOwner.at(Me()) = true;
        pipe_->events.at(Me()) = nullptr;
        if (!pipe_->down) {
            // What was sent still arrives; then the other end hears of the close.
            pipe_->closeNotice.at(Other()) = true;
            net_.Deliver(pipe_, Other());
        }
    }
    std::string PeerAddress() const override { return "127.0.0.1"; }

  private:
    std::size_t Me() const { return static_cast<std::size_t>(side_); }
    std::size_t Other() const { return static_cast<std::size_t>(1 - side_); }
    FakeNetwork& net_;
    std::shared_ptr<Pipe> pipe_;
    int side_;
};

class FakeNetwork::FakeListener : public net::Listener {
  public:
    FakeListener(FakeNetwork& net, int port, net::AcceptHandler onAccept)
        : net_(net), port_(port), onAccept_(std::move(onAccept)) {
        // The map points into this object, so the destructor must take the entry out, and the
        // network must outlive the listener.
        net_.listeners_[port_] = &onAccept_;
    }
    ~FakeListener() override { net_.listeners_.erase(port_); }
    int Port() const override { return port_; }

  private:
    FakeNetwork& net_;
    int port_;
    net::AcceptHandler onAccept_;
};

FakeNetwork::FakeNetwork() = default;
FakeNetwork::~FakeNetwork() = default;

std::unique_ptr<net::Listener> FakeNetwork::Listen(const std::string& address, int port,
                                                   net::AcceptHandler onAccept,
                                                   std::string& reason) {
    if (address != "127.0.0.1" && address != "::1") {
        reason = "only the loopback address can be listened on here";
        return nullptr;
    }
    // Port 0 asks for a free port. If 40000 is taken, the listener gets 40001 and the next search
    // starts at 40002.
    if (port == 0) {
        while (listeners_.count(nextPort_) != 0) {
            ++nextPort_;
        }
        port = nextPort_++;
    }
    if (listeners_.count(port) != 0) {
        reason = "the port is in use";
        return nullptr;
    }
    return std::make_unique<FakeListener>(*this, port, std::move(onAccept));
}

// Always returns an end. A refused connection shows later, as OnClosed, once the queued task has
// looked for the listener; a client closed or destroyed before then never reaches the accept
// handler.
std::unique_ptr<net::Connection> FakeNetwork::Connect(const std::string& address, int port) {
    auto pipe = std::make_shared<Pipe>();
    pipes_.push_back(pipe);
    auto client = std::make_unique<End>(*this, pipe, 0);
    std::weak_ptr<Pipe> weak = pipe;
    const bool loopback = address == "127.0.0.1" || address == "::1";
    Post([this, weak, port, loopback] {
        auto p = weak.lock();
        if (!p || p->closedByOwner[0]) {
            return;
        }
        const auto it = listeners_.find(port);
        if (!loopback || it == listeners_.end()) {
            p->down = true;
            p->closeNotice[0] = true;
            Deliver(p, 0);
            return;
        }
        // Set before the accept handler runs: if the handler drops its end at once, the client
        // still hears OnConnected before OnClosed.
        p->connectedNotice[0] = true;
        (*it->second)(std::make_unique<End>(*this, p, 1));
        Deliver(p, 0);
    });
    return client;
}

// Queues at most one delivery per end. Sending "ab" and then "c" before it runs gives a single
// OnBytes with "abc".
void FakeNetwork::Deliver(const std::shared_ptr<Pipe>& pipe, std::size_t k) {
    if (pipe->deliveryQueued[k]) {
        return;
    }
    pipe->deliveryQueued[k] = true;
    std::weak_ptr<Pipe> weak = pipe;
    Post([weak, k] {
        auto p = weak.lock();
        if (!p) {
            return;
        }
        // Cleared before the handlers run, so that whatever they cause to arrive queues a new
        // delivery.
        p->deliveryQueued[k] = false;
        // Each call may close the end or change its events: look again.
        if (p->events[k] != nullptr && p->connectedNotice[k]) {
            p->connectedNotice[k] = false;
            p->events[k]->OnConnected();
        }
        if (p->events[k] != nullptr && !p->inbox[k].empty()) {
            // Taken out of the inbox first, because the handler may cause more bytes to be added
            // to it.
            const std::string bytes = std::move(p->inbox[k]);
            p->inbox[k].clear();
            p->events[k]->OnBytes(bytes);
        }
        // The close waits for an empty inbox, so bytes that came in during OnBytes are delivered
        // ahead of it.
        if (p->events[k] != nullptr && p->closeNotice[k] && p->inbox[k].empty()) {
            p->closeNotice[k] = false;
            p->events[k]->OnClosed(p->down ? "the line went down" : "closed by the other end");
        }
    });
}

void FakeNetwork::After(int ms, std::function<void()> fn) {
    if (ms <= 0) {
        Post(std::move(fn));
        return;
    }
    // Timers due at the same moment run in the order they were added, as a multimap keeps equal
    // keys.
    timers_.emplace(now_ + ms, std::move(fn));
}

bool FakeNetwork::RunOne() {
    if (!ready_.empty()) {
        // Off the queue before it is called, so a task that itself waits on the network does not
        // run again.
        auto fn = std::move(ready_.front());
        ready_.pop_front();
        fn();
        return true;
    }
    if (!timers_.empty() && timers_.begin()->first <= now_) {
        auto fn = std::move(timers_.begin()->second);
        timers_.erase(timers_.begin());
        fn();
        return true;
    }
    return false;
}

void FakeNetwork::Settle() {
    while (RunOne()) {
    }
}

// From 100, Advance(50) runs a timer due at 120 with the clock at 120, keeps one due at 160, and
// ends at 150. A timer added on the way runs too if it falls due by 150.
void FakeNetwork::Advance(int ms) {
    const std::int64_t until = now_ + ms;
    for (;;) {
        Settle();
        if (timers_.empty() || timers_.begin()->first > until) {
            break;
        }
        now_ = timers_.begin()->first;
    }
    now_ = until;
    Settle();
}

// The clock jumps from timer to timer while nothing else is due; a test
// that waits for what never comes stops after ten minutes of that clock.
bool FakeNetwork::Wait(const std::function<bool()>& done, int timeoutMs) {
    constexpr std::int64_t kLongestWait = 10 * 60 * 1000;
    const std::int64_t deadline = now_ + std::min<std::int64_t>(timeoutMs, kLongestWait);
    for (;;) {
        if (done()) {
            return true;
        }
        if (RunOne()) {
            continue;
        }
        // A timer due exactly at the deadline still runs. Otherwise the clock goes to the deadline
        // and done is asked once more, as its answer may depend on the time.
        if (timers_.empty() || timers_.begin()->first > deadline) {
            now_ = deadline;
            return done();
        }
        now_ = timers_.begin()->first;
    }
}

void FakeNetwork::CutAll() {
    for (const auto& weak : pipes_) {
        auto p = weak.lock();
        if (!p || p->down) {
            continue;
        }
        p->down = true;
        for (std::size_t k = 0; k < 2; ++k) {
            // Unlike after Close, bytes still on their way are lost. An end that closed itself
            // hears nothing, and a second cut skips the lines already down.
            p->inbox[k].clear();
            if (!p->closedByOwner[k]) {
                p->closeNotice[k] = true;
                Deliver(p, k);
            }
        }
    }
}

}  // namespace qm::test
