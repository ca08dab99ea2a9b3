/*
 * Carries the network interface over Qt's TCP sockets and timers, driven by the event loop. Listen
 * and Connect wrap each socket in a QtConnection, which turns socket signals into ConnectionEvents
 * calls and then pokes the network. Wait blocks its caller in a nested loop while events still
 * flow; a poke or a regular look makes it test its condition again. Connections keep a reference
 * to the network, so it must outlive them.
 */
#include "platform/qt_network.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>

#include "platform/qt_text.h"

namespace qm::platform {
namespace {

// The longest Close holds up its caller for bytes not yet written.
constexpr int kCloseFlushMs = 1000;
// How often Wait looks again when no connection pokes it.
constexpr int kLookMs = 20;

// "::ffff:192.168.1.5" is how an IPv4 peer shows on a socket of both kinds.
std::string PeerText(const QHostAddress& address) {
    bool isIPv4 = false;
    const quint32 v4 = address.toIPv4Address(&isIPv4);
    return FromQ(isIPv4 ? QHostAddress(v4).toString() : address.toString());
}

class QtConnection : public net::Connection {
  public:
    QtConnection(QtNetwork& net, QTcpSocket* socket) : net_(net), socket_(socket) {
        // An accepted socket is born a child of its QTcpServer and would be deleted along with it.
        // From here on the connection owns it.
        socket_->setParent(nullptr);
        QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] {
            const InSignal mark(*this);
            if (events_ != nullptr) {
                events_->OnConnected();
            }
            net_.Poke();
        });
        QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] {
            const InSignal mark(*this);
            Read();
        });
        QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] {
            const InSignal mark(*this);
            Lost("closed by the other end");
        });
        QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_,
                         [this](QAbstractSocket::SocketError) {
                             const InSignal mark(*this);
                             Lost(FromQ(socket_->errorString()));
                         });
    }
    ~QtConnection() override {
        Close();
        // Inside one of its own signals the socket must outlive the signal.
        if (*inSignal_ > 0) {
            socket_->deleteLater();
        } else {
            delete socket_;
        }
    }

    // Bytes that came while nobody listened are still in the socket, and readyRead will not repeat
    // for them. The read is queued, so OnBytes does not run inside this call.
    void SetEvents(net::ConnectionEvents* events) override {
        events_ = events;
        if (events_ != nullptr && socket_->bytesAvailable() > 0) {
            QTimer::singleShot(0, socket_, [this] { Read(); });
        }
    }
    void Send(std::string_view bytes) override {
        if (!closed_) {
            socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
    }
    // Closing from this side is silent: the events are dropped first and OnClosed is not called. A
    // second call changes nothing more.
    void Close() override {
        events_ = nullptr;
        if (closed_) {
            return;
        }
        closed_ = true;
        // The flush and the abort below can emit signals, which must no longer reach this object's
        // handlers.
        QObject::disconnect(socket_, nullptr, socket_, nullptr);
        // abort() throws away what is still unsent, so pending bytes get a limited chance to leave
        // first.
        if (socket_->state() == QAbstractSocket::ConnectedState && socket_->bytesToWrite() > 0) {
            socket_->waitForBytesWritten(kCloseFlushMs);
        }
        socket_->abort();
    }
    std::string PeerAddress() const override { return PeerText(socket_->peerAddress()); }

  private:
    // Counts the signals of the socket under way; the count outlives the
    // connection, should one of them end it.
    struct InSignal {
        explicit InSignal(QtConnection& c) : count_(c.inSignal_) { ++*count_; }
        ~InSignal() { --*count_; }
        std::shared_ptr<int> count_;
    };

    // The condition is tested anew each round because OnBytes may close the connection or take the
    // events away. Bytes left over stay in the socket until SetEvents. The view points into a
    // local buffer, so a receiver must copy what it wants to keep.
    void Read() {
        while (events_ != nullptr && !closed_ && socket_->bytesAvailable() > 0) {
            const QByteArray bytes = socket_->readAll();
            events_->OnBytes(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        }
        net_.Poke();
    }
    // A remote close can raise both errorOccurred and disconnected; closed_ lets the first through
    // and stops the second, so OnClosed comes once. The events are cleared before the call, so
    // nothing more is reported after it.
    void Lost(const std::string& reason) {
        if (closed_) {
            return;
        }
        closed_ = true;
        net::ConnectionEvents* events = events_;
        events_ = nullptr;
        if (events != nullptr) {
            events->OnClosed(reason);
        }
        net_.Poke();
    }

    QtNetwork& net_;
    QTcpSocket* socket_;
    net::ConnectionEvents* events_ = nullptr;
    bool closed_ = false;
    std::shared_ptr<int> inSignal_ = std::make_shared<int>(0);
};

class QtListener : public net::Listener {
  public:
    QtListener(QtNetwork& net, net::AcceptHandler onAccept) : onAccept_(std::move(onAccept)) {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this, &net] {
            // One newConnection signal may stand for several waiting peers, so the queue is
            // emptied.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                onAccept_(std::make_unique<QtConnection>(net, socket));
            }
        });
    }
    int Port() const override { return server_.serverPort(); }
    QTcpServer& server() { return server_; }

  private:
    QTcpServer server_;
    net::AcceptHandler onAccept_;
};

}  // namespace

QtNetwork::QtNetwork() : context_(std::make_unique<QObject>()) {}
QtNetwork::~QtNetwork() = default;

std::unique_ptr<net::Listener> QtNetwork::Listen(const std::string& address, int port,
                                                 net::AcceptHandler onAccept, std::string& reason) {
    // QHostAddress parses literal addresses and looks up no names: "localhost" ends up null and is
    // refused with a reason.
    const QHostAddress where =
        address == "*" ? QHostAddress(QHostAddress::Any) : QHostAddress(ToQ(address));
    if (where.isNull()) {
        reason = "\"" + address + "\" is not an address to listen on";
        return nullptr;
    }
    // With port 0 the system picks a free port, which Port() then reports.
    auto listener = std::make_unique<QtListener>(*this, std::move(onAccept));
    if (!listener->server().listen(where, static_cast<quint16>(port))) {
        reason = FromQ(listener->server().errorString());
        return nullptr;
    }
    return listener;
}

// Returns before the connection is up; the outcome arrives later as OnConnected or OnClosed. The
// QtConnection is built before connectToHost so that its handlers are in place for the first
// signal.
std::unique_ptr<net::Connection> QtNetwork::Connect(const std::string& address, int port) {
    auto* socket = new QTcpSocket;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    auto connection = std::make_unique<QtConnection>(*this, socket);
    socket->connectToHost(ToQ(address), static_cast<quint16>(port));
    return connection;
}

// A negative delay counts as zero, and even then fn runs from the event loop, not inside this
// call.
void QtNetwork::After(int ms, std::function<void()> fn) {
    QTimer::singleShot(std::max(ms, 0), context_.get(), std::move(fn));
}

// Returns at once, without a loop, if the condition already holds. Otherwise the answer is a last
// call of done() and not what ended the loop, so a condition met just at the time limit still
// counts. done() runs many times and should be cheap.
bool QtNetwork::Wait(const std::function<bool()>& done, int timeoutMs) {
    if (done()) {
        return true;
    }
    QEventLoop loop;
    QTimer look;
    // Catches conditions that change without any connection event.
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    look.start(kLookMs);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // A Wait may start inside another one. The outer hook is put aside and restored afterwards,
    // which also removes the inner one before the locals it refers to are gone.
    auto before = std::move(poke_);
    poke_ = [&] {
        if (done()) {
            loop.quit();
        }
    };
    loop.exec();
    poke_ = std::move(before);
    return done();
}

// Queued, so that the condition is tested after the current socket signal has been handled. By
// then the Wait may be over, hence the second look at poke_.
void QtNetwork::Poke() {
    if (poke_) {
        QTimer::singleShot(0, context_.get(), [this] {
            if (poke_) {
                poke_();
            }
        });
    }
}

// A steady clock does not jump when the system time is set; its values are good for differences,
// not as dates.
std::int64_t QtNetwork::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace qm::platform
