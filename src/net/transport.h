#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qm::net {

// What a connection reports. Calls come from the network's event loop,
// never from inside Send or Close; after Close nothing more is reported.
class ConnectionEvents {
  public:
    virtual ~ConnectionEvents() = default;
    // An outgoing connection is up.
    virtual void OnConnected() {}
    virtual void OnBytes(std::string_view bytes) = 0;
    // The peer went away, or the connection could not be made.
    virtual void OnClosed(const std::string& reason) = 0;
};

// One TCP connection, as bytes in and out.
class Connection {
  public:
    virtual ~Connection() = default;
    // Bytes that arrived before the events were set wait for them.
    virtual void SetEvents(ConnectionEvents* events) = 0;
    virtual void Send(std::string_view bytes) = 0;
    // Sends what is queued (waiting a moment at most), then closes.
    virtual void Close() = 0;
    virtual std::string PeerAddress() const = 0;
};

// A listening socket; destroying it stops listening.
class Listener {
  public:
    virtual ~Listener() = default;
    virtual int Port() const = 0;
};

using AcceptHandler = std::function<void(std::unique_ptr<Connection>)>;

// The network as the host and the joining side use it: one event loop,
// sockets and timers, all on one thread.
class Network {
  public:
    virtual ~Network() = default;
    // Listens on address and port (port 0: a free port the system picks);
    // nullptr with the reason when it cannot.
    virtual std::unique_ptr<Listener> Listen(const std::string& address, int port,
                                             AcceptHandler onAccept, std::string& reason) = 0;
    // Starts connecting; the connection reports OnConnected or OnClosed.
    virtual std::unique_ptr<Connection> Connect(const std::string& address, int port) = 0;
    // Runs fn from the event loop once `ms` have passed (0: soon), outside
    // whatever is running now.
    virtual void After(int ms, std::function<void()> fn) = 0;
    // Runs the event loop, asking done() after every event and at least
    // every 250 ms, until done() holds (true) or timeoutMs pass (false).
    virtual bool Wait(const std::function<bool()>& done, int timeoutMs) = 0;
    // Milliseconds of a steady clock.
    virtual std::int64_t NowMs() = 0;
};

}  // namespace qm::net
