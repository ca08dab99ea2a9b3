#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/board_view.h"
#include "net/line_framer.h"
#include "net/protocol.h"
#include "net/transport.h"

namespace qm::net {

enum class JoinState {
    Idle,        // nothing asked yet
    Connecting,  // the first connection is being made
    Joined,      // the host's view is here and input goes there
    Lost,        // the line went down; trying to join again
    Over,        // for good: see JoinEnd
};

enum class JoinEnd {
    None,
    Unreachable,  // the first connection could not be made
    Rejected,     // the host said no (see reject())
    Left,         // this side left
    HostClosed,   // the host stopped hosting or closed the game
    GameOver,     // the game has ended (see overText())
    GaveUp,       // no way back to the host within a minute
    Malformed,    // the host sent what this game does not send
};

// What the front end of the joining program does for it.
class JoinWatcher {
  public:
    virtual ~JoinWatcher() = default;
    virtual void ViewChanged() {}
    // A question of the rules for this player's own input; the answer must
    // be one of its buttons.
    virtual Answer Ask(const MessageRequest& request) = 0;
    virtual void InputDone(int /*seq*/, InputOutcome /*outcome*/) {}
    virtual void StateChanged() {}
};

// The joining side of a networked game: it shows the host's view, sends
// this player's input, and answers the questions that input raises. When
// the line goes down after a join it tries to join again for a minute.
class NetJoin : private ConnectionEvents {
  public:
    static constexpr int kPingMs = 5000;
    static constexpr int kSilenceMs = 20000;
    static constexpr int kAttemptMs = 10000;    // one try at joining
    static constexpr int kRetryMs = 2000;       // between tries after a drop
    static constexpr int kRejoinForMs = 60000;  // how long to try after a drop

    NetJoin(Network& net, JoinWatcher& watcher, std::string program);
    ~NetJoin() override;
    NetJoin(const NetJoin&) = delete;
    NetJoin& operator=(const NetJoin&) = delete;

    void Join(const std::string& address, int port, const std::string& code);
    // The sequence number of the input sent, 0 when not joined.
    int Click(int x, int y);
    int Press(const std::string& name, int index = 0);
    int Check(int box, bool ticked);
    // Says goodbye and closes.
    void Leave();
    // As if the line had gone down: closes without a word (the host sees a
    // drop) and starts trying to join again.
    void LoseConnection();

    JoinState state() const { return state_; }
    JoinEnd end() const { return end_; }
    const Reject& reject() const { return reject_; }
    const std::string& overText() const { return overText_; }
    const BoardView& view() const { return shown_.view; }
    const GameMirror& game() const { return shown_.game; }
    const ShownBoard& shown() const { return shown_; }
    std::uint8_t side() const { return side_; }
    std::uint8_t currentSide() const { return shown_.game.facts.currentSide; }
    std::uint8_t scenario() const { return scenario_; }
    bool MyTurn() const { return state_ == JoinState::Joined && currentSide() == side_; }
    bool Answering() const { return answering_; }
    // Said to a person: why the game stopped, or that the line is down.
    std::string StateText() const;

  private:
    void OnConnected() override;
    void OnBytes(std::string_view bytes) override;
    void OnClosed(const std::string& reason) override;

    void Attempt();
    void AttemptFailed(const std::string& reason);
    bool HandleLine(const std::string& line);
    bool HandleWelcome(const Welcome& welcome);
    void LineDown();
    void Finish(JoinEnd end);
    void CloseConnection();
    int SendInput(JoinerMessage m);
    void Send(const JoinerMessage& m);
    void AnswerNext();
    void Ping(int attempt);
    template <typename F>
    void Later(int ms, F fn);

    Network& net_;
    JoinWatcher& watcher_;
    std::string program_;
    std::string address_;
    int port_ = 0;
    std::string code_;
    std::unique_ptr<Connection> connection_;
    std::vector<std::unique_ptr<Connection>> old_;  // closed, maybe inside their own event
    std::optional<LineFramer> framer_;
    JoinState state_ = JoinState::Idle;
    JoinEnd end_ = JoinEnd::None;
    Reject reject_;
    std::string overText_;
    ShownBoard shown_;
    std::uint8_t side_ = 0, scenario_ = 0;
    int seq_ = 0;
    int attempt_ = 0;           // counts connections, so that old timers know they are old
    bool attemptOpen_ = false;  // a connection is being made and has not failed yet
    bool haveView_ = false;     // the whole view has come since the welcome
    std::string lastError_;
    std::int64_t lostAt_ = 0;
    std::int64_t lastHeard_ = 0;
    std::deque<Question> questions_;
    bool answering_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qm::net
