#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "board/board_input.h"
#include "net/line_framer.h"
#include "net/protocol.h"
#include "net/transport.h"
#include "net/try_limiter.h"
#include "net/view_codec.h"

namespace qm::net {

struct HostOptions {
    std::string address = "127.0.0.1";  // where to listen
    int port = 0;                       // 0: a free port
    std::uint8_t remoteSide = 2;        // the side the joining player takes
    std::string program;                // this program's version
    // How long a question waits for the other player's answer before the
    // host takes the side back and answers it; 0: as long as it takes.
    int answerWaitMs = 0;
};

// One input of the joining player, as the host received it.
struct RemoteInput {
    enum class Kind { Click, Press, Check } kind = Kind::Click;
    int x = 0, y = 0;  // click
    std::string name;  // press
    int index = 0;     // press NAME K; check K
    bool ticked = false;
};

// What the front end of the hosting program does for the host.
class HostWatcher {
  public:
    virtual ~HostWatcher() = default;
    // Runs one input event of the board as the front end runs its own:
    // rendering afterwards, a closed window, the program's end.
    virtual InputResult Deliver(const std::function<InputResult()>& event) = 0;
    virtual void Joined(const std::string& /*peer*/) {}
    virtual void Rejected(const std::string& /*peer*/, RejectReason /*reason*/) {}
    virtual void Dropped(const std::string& /*reason*/) {}
    virtual void RemoteInputStarts(const RemoteInput& /*input*/) {}
    virtual void RemoteInputDone(const RemoteInput& /*input*/, InputResult /*result*/) {}
    virtual void RemoteAnswered(const MessageRequest& /*request*/, Answer /*answer*/) {}
    // The host waits while the other player answers a question (true), and
    // no longer (false).
    virtual void Waiting(bool /*waiting*/, const MessageRequest& /*request*/) {}
    // No answer came in time: the hosting has stopped, the question is the host's.
    virtual void NoAnswer(const MessageRequest& /*request*/) {}
};

// The hosting side of a networked game. The host's board window is the
// game: the joining player's input reaches it through the same input layer
// as the host's own, only on that player's turn; the joining side gets the
// view after every event and the questions its own input raises.
class NetHost {
  public:
    static constexpr int kPingMs = 5000;
    static constexpr int kSilenceMs = 20000;  // nothing heard for this long: gone
    static constexpr int kHelloMs = 10000;    // a new connection must say hello by then
    static constexpr std::size_t kMostWaitingInputs = 64;
    static constexpr std::size_t kMostStrangers = 4;  // connections that have not joined

    NetHost(BoardWindow& w, Network& net, HostWatcher& watcher);
    ~NetHost();
    NetHost(const NetHost&) = delete;
    NetHost& operator=(const NetHost&) = delete;

    // Listens with a fresh join code; false with the reason when it cannot.
    // The remote side is no longer played by the computer.
    bool Start(const HostOptions& options, std::string& reason);
    // The other player is told, the listener closes, the host holds both
    // sides again.
    void Stop();
    // After a drop (or at any time): the host plays the other side itself,
    // or lets the computer play it; either ends the hosting.
    void TakeOver();
    void HandToComputer();

    // After every event of the board window: sends what changed, saves at a
    // turn's end, and runs the joining player's input that waited.
    void AfterEvent();

    bool Hosting() const { return listener_ != nullptr; }
    bool Connected() const { return joined_ != nullptr; }
    int Port() const;
    const std::string& Code() const { return shownCode_; }
    std::uint8_t RemoteSide() const { return remoteSide_; }
    std::string PeerAddress() const;

  private:
    class Peer;
    class RemoteAwareDialogs;

    void Accept(std::unique_ptr<Connection> connection);
    void PeerBytes(Peer& peer, std::string_view bytes);
    void PeerClosed(Peer& peer, const std::string& reason);
    bool HandleLine(Peer& peer, const std::string& line);
    void HandleHello(Peer& peer, const Hello& hello);
    void Refuse(Peer& peer, RejectReason reason);
    void Drop(Peer& peer, const std::string& reason);
    void Send(Peer& peer, const HostMessage& m);
    void SendView();
    void ScheduleDrain();
    void Drain();
    void RunRemote(const JoinerMessage& m);
    InputResult Perform(const JoinerMessage& m);
    Answer AskRemote(const MessageRequest& request);
    void Ping(int generation);
    void SaveWhenIdle();
    void SaveNow();
    bool BoardIdle() const;
    void Release();
    template <typename F>
    void Later(int ms, F fn);

    BoardWindow& w_;
    Network& net_;
    HostWatcher& watcher_;
    std::unique_ptr<RemoteAwareDialogs> dialogs_;
    Dialogs* localDialogs_ = nullptr;
    std::unique_ptr<Listener> listener_;
    std::list<std::unique_ptr<Peer>> peers_;
    std::list<std::unique_ptr<Peer>> gone_;  // closed, destroyed outside their own events
    Peer* joined_ = nullptr;
    int joinGeneration_ = 0;  // counts joins and drops
    int hostGeneration_ = 0;  // counts starts, so that an old ping timer stops
    std::string code_;        // as compared
    std::string shownCode_;   // as shown
    std::uint8_t remoteSide_ = 0;
    std::string program_;
    int answerWaitMs_ = 0;
    TryLimiter tries_;
    std::deque<JoinerMessage> inputs_;
    bool drainScheduled_ = false;
    bool runningRemote_ = false;
    std::optional<ShownBoard> sent_;
    std::uint8_t lastSide_ = 0;
    bool savePending_ = false;
    // A question the joining player is answering.
    int questionId_ = 0;
    std::optional<Buttons> asking_;
    std::optional<Answer> answer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qm::net
