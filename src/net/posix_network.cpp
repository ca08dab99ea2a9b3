/*
 * Carries TCP connections and listeners on non-blocking sockets and runs them from a single poll
 * loop, with no threads of its own. Each listener or connection registers itself in sockets_ when
 * made and leaves when destroyed, so it must not outlive its network. Wait alternates between
 * queued callbacks, timers and PollOnce, which hands a socket's events to its Ready; from there
 * bytes go to OnBytes and a lost line to OnClosed. A callback may destroy the very object that
 * calls it, so code that goes on afterwards first checks a shared alive flag.
 */
#include "net/posix_network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace qm::net {
namespace {

constexpr std::size_t kReadChunk = 65536;
constexpr int kCloseFlushMs = 1000;

std::string SystemReason(int error) {
    return std::strerror(error);
}

// Adds O_NONBLOCK to the flags already set instead of replacing them. The loop depends on it:
// ReadAll and Flush stop on EAGAIN, and on a blocking socket they could hang the whole loop.
bool NonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

struct AddressList {
    addrinfo* first = nullptr;
    ~AddressList() {
        if (first != nullptr) {
            freeaddrinfo(first);
        }
    }
};

// The numeric text of a socket address.
std::string AddressText(const sockaddr_storage& a) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(a).sin_addr, text, sizeof text);
    } else if (a.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(a).sin6_addr, text, sizeof text);
    }
    return text;
}

}  // namespace

class PosixNetwork::Socket {
  public:
    virtual ~Socket() = default;
    virtual short WantedEvents() const = 0;
    virtual void Ready(short revents) = 0;
    int fd = -1;
};

class PosixConnection : public Connection, public PosixNetwork::Socket {
  public:
    PosixConnection(PosixNetwork& net, int socketFd, bool connecting, std::string peer)
        : net_(net), connecting_(connecting), peer_(std::move(peer)) {
        fd = socketFd;
        id_ = net_.Register(this);
    }
    // A connection that failed before it had a socket: it says so soon.
    PosixConnection(PosixNetwork& net, std::string failure) : net_(net) {
        id_ = net_.Register(this);
        failed_ = std::move(failure);
        // Reports through the queue, since the caller has no chance to call SetEvents before this
        // constructor returns. The captured alive flag lets the callback notice that the
        // connection was destroyed in the meantime.
        net_.After(0, [this, alive = alive_] {
            if (*alive) {
                Report(failed_);
            }
        });
    }
    // Unsent bytes are dropped here; only Close() tries to send them. The flag goes first so that
    // callbacks still queued in the network do nothing.
    ~PosixConnection() override {
        *alive_ = false;
        Shut(false);
        net_.Unregister(id_);
    }

    // Bytes that came before a handler was set wait in pending_ and are handed over from the loop,
    // not inside this call, so the caller can finish its own setup first. The checks are repeated
    // in the callback because the handler may be gone by then.
    void SetEvents(ConnectionEvents* events) override {
        events_ = events;
        if (events_ != nullptr && !pending_.empty()) {
            net_.After(0, [this, alive = alive_] {
                if (*alive && events_ != nullptr && !pending_.empty()) {
                    const std::string bytes = std::move(pending_);
                    pending_.clear();
                    events_->OnBytes(bytes);
                }
            });
        }
    }
    void Send(std::string_view bytes) override {
        if (fd < 0) {
            return;
        }
        out_.append(bytes);
        if (!connecting_) {
            Flush();
        }
    }
    void Close() override {
        events_ = nullptr;
        Shut(true);
    }
    std::string PeerAddress() const override { return peer_; }

    short WantedEvents() const override {
        if (fd < 0) {
            return 0;
        }
        // POLLOUT is asked for only with a connection under way or bytes to send: an idle socket
        // is nearly always writable, and poll would return at once, over and over.
        return static_cast<short>(POLLIN | ((connecting_ || !out_.empty()) ? POLLOUT : 0));
    }

    // Finishes a pending connect, then reads, then writes. A handler called on the way may close
    // or destroy this connection, so after each such call the local copy of alive_ is checked
    // before any member is touched.
    void Ready(short revents) override {
        const auto alive = alive_;
        if (connecting_ && (revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            int error = 0;
            socklen_t size = sizeof error;
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            if (error != 0) {
                Lost(SystemReason(error));
                return;
            }
            connecting_ = false;
            if (events_ != nullptr) {
                events_->OnConnected();
            }
            if (!*alive || fd < 0) {
                return;
            }
            Flush();
        }
        // A hang-up is read too: bytes that came before the close are still delivered, and recv
        // then reports the end itself.
        if ((revents & (POLLIN | POLLHUP | POLLERR)) != 0 && !connecting_) {
            ReadAll();
            if (!*alive || fd < 0) {
                return;
            }
        }
        if ((revents & POLLOUT) != 0 && !connecting_) {
            Flush();
        }
    }

  private:
    // Reads until the socket is empty or the line is gone. A burst of 150000 bytes takes at least
    // three rounds, as one recv gives at most 65536, so a handler sees pieces cut anywhere and not
    // whole messages. The view points into the buffer on the stack and is good only during
    // OnBytes.
    void ReadAll() {
        const auto alive = alive_;
        char buffer[kReadChunk];
        for (;;) {
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                const std::string_view bytes(buffer, static_cast<std::size_t>(n));
                if (events_ != nullptr) {
                    events_->OnBytes(bytes);
                } else {
                    pending_.append(bytes);
                }
                if (!*alive || fd < 0) {
                    return;
                }
                continue;
            }
            if (n == 0) {
                Lost("closed by the other end");
                return;
            }
            if (errno == EINTR) {
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                Lost(SystemReason(errno));
            }
            return;
        }
    }

    // Sends until out_ is empty or the system's buffer is full. If 4000 of 10000 bytes are taken,
    // erase leaves the other 6000 at the front for the next try, and WantedEvents asks for POLLOUT
    // as long as some remain.
    void Flush() {
        while (!out_.empty() && fd >= 0) {
            const ssize_t n = send(fd, out_.data(), out_.size(), MSG_NOSIGNAL);
            if (n > 0) {
                out_.erase(0, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return;
            }
            // The failure shows as a read error or a hang-up at the next poll.
            out_.clear();
            return;
        }
    }

    // Sends what is left, waiting a moment at most, then closes.
    void Shut(bool flush) {
        if (fd < 0) {
            return;
        }
        if (flush && !connecting_) {
            const auto until = net_.NowMs() + kCloseFlushMs;
            Flush();
            while (!out_.empty() && net_.NowMs() < until) {
                pollfd p{fd, POLLOUT, 0};
                if (poll(&p, 1, static_cast<int>(until - net_.NowMs())) <= 0) {
                    break;
                }
                Flush();
            }
        }
        ::close(fd);
        fd = -1;
        out_.clear();
    }

    void Lost(const std::string& reason) {
        Shut(false);
        Report(reason);
    }

    void Report(const std::string& reason) {
        if (events_ != nullptr) {
            // Cleared before the call, so a handler hears of the end once and may delete the
            // connection inside OnClosed; no member is touched after that.
            ConnectionEvents* events = events_;
            events_ = nullptr;
            events->OnClosed(reason);
        }
    }

    PosixNetwork& net_;
    int id_ = 0;
    bool connecting_ = false;
    std::string peer_;
    std::string failed_;
    ConnectionEvents* events_ = nullptr;
    std::string out_;
    std::string pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class PosixListener : public Listener, public PosixNetwork::Socket {
  public:
    PosixListener(PosixNetwork& net, int socketFd, AcceptHandler onAccept)
        : net_(net), onAccept_(std::move(onAccept)) {
        fd = socketFd;
        id_ = net_.Register(this);
    }
    ~PosixListener() override {
        ::close(fd);
        net_.Unregister(id_);
    }
    int Port() const override {
        sockaddr_storage a{};
        socklen_t size = sizeof a;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) != 0) {
            return 0;
        }
        return ntohs(a.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(a).sin6_port
                                             : reinterpret_cast<sockaddr_in&>(a).sin_port);
    }
    short WantedEvents() const override { return POLLIN; }
    // Hands over one connection per call. Others still waiting are not lost: poll reports the
    // listener as readable again on the next round.
    void Ready(short) override {
        for (;;) {
            sockaddr_storage peer{};
            socklen_t size = sizeof peer;
            const int client = accept(fd, reinterpret_cast<sockaddr*>(&peer), &size);
            if (client < 0) {
                return;  // nothing more waiting, or a connection that gave up
            }
            if (!NonBlocking(client)) {
                ::close(client);
                continue;
            }
            const int on = 1;
            setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            // The handler may end the listening: it is the last thing done.
            onAccept_(std::make_unique<PosixConnection>(net_, client, false, AddressText(peer)));
            return;
        }
    }

  private:
    PosixNetwork& net_;
    int id_ = 0;
    AcceptHandler onAccept_;
};

PosixNetwork::PosixNetwork() = default;
PosixNetwork::~PosixNetwork() = default;

// Ids count up and are not used again, unlike file descriptors. PollOnce relies on this to tell a
// socket from a newer one that got the same descriptor number.
int PosixNetwork::Register(Socket* socket) {
    const int id = nextId_++;
    sockets_[id] = socket;
    return id;
}

void PosixNetwork::Unregister(int id) {
    sockets_.erase(id);
}

std::unique_ptr<Listener> PosixNetwork::Listen(const std::string& address, int port,
                                               AcceptHandler onAccept, std::string& reason) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | AI_PASSIVE;
    AddressList list;
    const std::string service = std::to_string(port);
    const int found = getaddrinfo(address.c_str(), service.c_str(), &hints, &list.first);
    if (found != 0 || list.first == nullptr) {
        reason = "\"" + address + "\" is not an address to listen on";
        return nullptr;
    }
    const addrinfo* a = list.first;
    const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) {
        reason = SystemReason(errno);
        return nullptr;
    }
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(fd, a->ai_addr, a->ai_addrlen) != 0 || listen(fd, 8) != 0 || !NonBlocking(fd)) {
        reason = SystemReason(errno);
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<PosixListener>(*this, fd, std::move(onAccept));
}

// Does not return null: a failure found here comes back as a connection that reports it through
// OnClosed later, so callers handle early and late failures the same way.
std::unique_ptr<Connection> PosixNetwork::Connect(const std::string& address, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    AddressList list;
    const std::string service = std::to_string(port);
    const int found = getaddrinfo(address.c_str(), service.c_str(), &hints, &list.first);
    if (found != 0 || list.first == nullptr) {
        return std::make_unique<PosixConnection>(*this, gai_strerror(found));
    }
    const addrinfo* a = list.first;
    const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0 || !NonBlocking(fd)) {
        const std::string why = SystemReason(errno);
        if (fd >= 0) {
            ::close(fd);
        }
        return std::make_unique<PosixConnection>(*this, why);
    }
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // EINPROGRESS is the normal answer of a non-blocking connect. Even one that succeeds at once
    // starts as connecting, and the first POLLOUT then leads to OnConnected.
    if (connect(fd, a->ai_addr, a->ai_addrlen) != 0 && errno != EINPROGRESS) {
        const std::string why = SystemReason(errno);
        ::close(fd);
        return std::make_unique<PosixConnection>(*this, why);
    }
    sockaddr_storage peer{};
    std::memcpy(&peer, a->ai_addr, std::min<std::size_t>(a->ai_addrlen, sizeof peer));
    return std::make_unique<PosixConnection>(*this, fd, true, AddressText(peer));
}

void PosixNetwork::After(int ms, std::function<void()> fn) {
    if (ms <= 0) {
        ready_.push_back(std::move(fn));
        return;
    }
    timers_.emplace(NowMs() + ms, std::move(fn));
}

std::int64_t PosixNetwork::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Runs one callback at most, ready ones before timers, so that Wait can check done() between them.
// Each is taken out of its container before it runs, because it may add others through After.
bool PosixNetwork::RunDue() {
    if (!ready_.empty()) {
        auto fn = std::move(ready_.front());
        ready_.pop_front();
        fn();
        return true;
    }
    if (!timers_.empty() && timers_.begin()->first <= NowMs()) {
        auto fn = std::move(timers_.begin()->second);
        timers_.erase(timers_.begin());
        fn();
        return true;
    }
    return false;
}

void PosixNetwork::PollOnce(int timeoutMs) {
    std::vector<pollfd> fds;
    std::vector<int> ids;
    for (const auto& [id, socket] : sockets_) {
        const short wanted = socket->WantedEvents();
        if (socket->fd >= 0 && wanted != 0) {
            fds.push_back({socket->fd, wanted, 0});
            ids.push_back(id);
        }
    }
    const int n = poll(fds.data(), fds.size(), timeoutMs);
    if (n <= 0) {
        return;
    }
    for (std::size_t k = 0; k < fds.size(); ++k) {
        if (fds[k].revents == 0) {
            continue;
        }
        // An earlier socket's events may have closed this one.
        const auto it = sockets_.find(ids[k]);
        if (it != sockets_.end() && it->second->fd == fds[k].fd) {
            it->second->Ready(fds[k].revents);
        }
    }
}

// Drives the whole network until done() holds or the time is up. With a timeout of 0 or less it
// runs callbacks already due but polls no socket.
bool PosixNetwork::Wait(const std::function<bool()>& done, int timeoutMs) {
    constexpr std::int64_t kLongestPoll = 250;
    const std::int64_t deadline = NowMs() + std::max(0, timeoutMs);
    for (;;) {
        if (done()) {
            return true;
        }
        if (RunDue()) {
            continue;
        }
        const std::int64_t now = NowMs();
        if (now >= deadline) {
            return done();
        }
        std::int64_t wait = std::min(kLongestPoll, deadline - now);
        // The sleep ends at the next timer: with 1000 ms left and a timer due in 40, the wait is
        // 40 and not the cap of 250. A timer that came due since RunDue gives 0, so poll returns
        // at once.
        if (!timers_.empty()) {
            wait = std::clamp<std::int64_t>(timers_.begin()->first - now, 0, wait);
        }
        PollOnce(static_cast<int>(wait));
    }
}

}  // namespace qm::net
