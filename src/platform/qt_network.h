#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "net/transport.h"

namespace qm::platform {

// The network of the desktop program: QTcpServer and QTcpSocket on Qt's
// own event loop. Listening on "*" means every address of this machine.
class QtNetwork : public net::Network {
  public:
    QtNetwork();
    ~QtNetwork() override;
    QtNetwork(const QtNetwork&) = delete;
    QtNetwork& operator=(const QtNetwork&) = delete;

    std::unique_ptr<net::Listener> Listen(const std::string& address, int port,
                                          net::AcceptHandler onAccept,
                                          std::string& reason) override;
    std::unique_ptr<net::Connection> Connect(const std::string& address, int port) override;
    void After(int ms, std::function<void()> fn) override;
    // A nested event loop; what the user may click meanwhile is the
    // caller's to hold back (a modal window).
    bool Wait(const std::function<bool()>& done, int timeoutMs) override;
    std::int64_t NowMs() override;

    // A connection had an event: a Wait in progress looks at once.
    void Poke();

  private:
    std::unique_ptr<QObject> context_;  // timers die with the network
    std::function<void()> poke_;
};

}  // namespace qm::platform
