#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "net/transport.h"

namespace qm::net {

// TCP over the system's sockets, with an event loop of poll(2) that runs
// only inside Wait: the headless tool's network, and a real socket for
// tests that run both ends in one process.
class PosixNetwork : public Network {
  public:
    PosixNetwork();
    ~PosixNetwork() override;
    PosixNetwork(const PosixNetwork&) = delete;
    PosixNetwork& operator=(const PosixNetwork&) = delete;

    // address is numeric ("127.0.0.1", "::1", "0.0.0.0", "::").
    std::unique_ptr<Listener> Listen(const std::string& address, int port, AcceptHandler onAccept,
                                     std::string& reason) override;
    // address may be a name; looking it up waits for the system's resolver.
    std::unique_ptr<Connection> Connect(const std::string& address, int port) override;
    void After(int ms, std::function<void()> fn) override;
    bool Wait(const std::function<bool()>& done, int timeoutMs) override;
    std::int64_t NowMs() override;

    class Socket;  // a listener or a connection, as the loop sees it

  private:
    friend class PosixListener;
    friend class PosixConnection;
    int Register(Socket* socket);
    void Unregister(int id);
    bool RunDue();
    void PollOnce(int timeoutMs);

    std::map<int, Socket*> sockets_;
    int nextId_ = 1;
    std::deque<std::function<void()>> ready_;
    std::multimap<std::int64_t, std::function<void()>> timers_;
};

}  // namespace qm::net
