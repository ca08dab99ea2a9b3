/*
 * Plays the joining side: each Attempt opens a connection, greets with a Hello and waits for
 * Welcome, after which views, questions and results flow until Finish. A line that fails after
 * Welcome goes through LineDown into the Lost state and is tried again until the time for it runs
 * out, while a first attempt that fails is final. attempt_ numbers the connections, and a timer
 * holding an older number does nothing.
 */
#include "net/net_join.h"

#include <vector>

namespace qm::net {
namespace {

// The button that stands for "no" when an answer does not fit the box.
Answer Cautious(Buttons buttons) {
    switch (buttons) {
        case Buttons::YesNo:
            return Answer::No;
        case Buttons::RetryCancel:
            return Answer::Cancel;
        case Buttons::OK:
            break;
    }
    return Answer::OK;
}

std::string Where(const std::string& address, int port) {
    return address + ", port " + std::to_string(port);
}

}  // namespace

NetJoin::NetJoin(Network& net, JoinWatcher& watcher, std::string program)
    : net_(net), watcher_(watcher), program_(std::move(program)) {}

NetJoin::~NetJoin() {
    // Timers are voided first, and the events are taken off before Close, so nothing calls back
    // into an object that is half destroyed.
    alive_.reset();
    if (connection_) {
        connection_->SetEvents(nullptr);
        connection_->Close();
    }
}

template <typename F>
void NetJoin::Later(int ms, F fn) {
    std::weak_ptr<bool> alive = alive_;
    net_.After(ms, [alive, fn = std::move(fn)]() mutable {
        if (alive.lock()) {
            fn();
        }
    });
}

void NetJoin::Join(const std::string& address, int port, const std::string& code) {
    address_ = address;
    port_ = port;
    code_ = code;
    state_ = JoinState::Connecting;
    end_ = JoinEnd::None;
    watcher_.StateChanged();
    Attempt();
}

void NetJoin::Attempt() {
    CloseConnection();
    const int attempt = ++attempt_;
    attemptOpen_ = true;
    // Half a line left over from the old connection would spoil the first message of the new one,
    // so the framer starts empty.
    framer_.emplace(kMaxHostLine);
    haveView_ = false;
    connection_ = net_.Connect(address_, port_);
    connection_->SetEvents(this);
    // attemptOpen_ stays true until Welcome, so this also ends an attempt where the host took the
    // connection but never answered the Hello.
    Later(kAttemptMs, [this, attempt] {
        if (attempt == attempt_ && attemptOpen_) {
            AttemptFailed("the host did not answer in time");
        }
    });
}

void NetJoin::AttemptFailed(const std::string& reason) {
    attemptOpen_ = false;
    lastError_ = reason;
    CloseConnection();
    if (state_ == JoinState::Connecting) {
        Finish(JoinEnd::Unreachable);
        return;
    }
    if (state_ != JoinState::Lost) {
        return;
    }
    // Measured from the moment the line fell, not from the last attempt, and looked at only when
    // an attempt fails.
    if (net_.NowMs() - lostAt_ >= kRejoinForMs) {
        Finish(JoinEnd::GaveUp);
        return;
    }
    const int attempt = attempt_;
    Later(kRetryMs, [this, attempt] {
        if (state_ == JoinState::Lost && attempt == attempt_) {
            Attempt();
        }
    });
}

void NetJoin::OnConnected() {
    Send(Hello{kProtocolVersion, program_, code_});
}

void NetJoin::OnBytes(std::string_view bytes) {
    if (!framer_) {
        return;
    }
    framer_->Add(bytes);
    const int attempt = attempt_;
    // Handling a line may finish the connection, and Finish counts attempt_ up; what is left in
    // the framer is then not read.
    while (attempt == attempt_ && state_ != JoinState::Over) {
        const auto line = framer_->Next();
        if (!line) {
            break;
        }
        if (!HandleLine(*line)) {
            Finish(JoinEnd::Malformed);
            return;
        }
    }
    if (attempt == attempt_ && framer_ && framer_->Overflowed() && state_ != JoinState::Over) {
        Finish(JoinEnd::Malformed);
    }
}

void NetJoin::OnClosed(const std::string& reason) {
    // A close before Welcome is a failed attempt, one after it a lost line. Closes made here do
    // not arrive, because CloseConnection takes the events off first.
    if (state_ == JoinState::Joined) {
        LineDown();
    } else if (attemptOpen_) {
        AttemptFailed(reason);
    }
}

bool NetJoin::HandleLine(const std::string& line) {
    auto message = DecodeHostMessage(line);
    if (!message) {
        return false;
    }
    lastHeard_ = net_.NowMs();
    if (state_ != JoinState::Joined) {
        if (const auto* welcome = std::get_if<Welcome>(&*message)) {
            return HandleWelcome(*welcome);
        }
        if (const auto* reject = std::get_if<Reject>(&*message)) {
            reject_ = *reject;
            // While rejoining, a refusal over the number of tries is just one more failed attempt
            // and may be repeated after a pause. At a first join it is final, as the other reasons
            // are in either state.
            if (state_ == JoinState::Lost && reject->reason == RejectReason::Tries) {
                AttemptFailed("the host asks to wait");
            } else {
                Finish(JoinEnd::Rejected);
            }
            return true;
        }
        return false;
    }
    if (auto* update = std::get_if<ViewUpdate>(&*message)) {
        if (!haveView_ && !update->full) {
            return false;  // a rejoin starts from the whole view
        }
        haveView_ = true;
        ApplyView(*update, shown_);
        watcher_.ViewChanged();
        return true;
    }
    if (auto* question = std::get_if<Question>(&*message)) {
        questions_.push_back(std::move(*question));
        Later(0, [this] { AnswerNext(); });
        return true;
    }
    if (const auto* result = std::get_if<InputResultMessage>(&*message)) {
        watcher_.InputDone(result->seq, result->outcome);
        return true;
    }
    if (auto* over = std::get_if<GameOver>(&*message)) {
        overText_ = std::move(over->text);
        Finish(JoinEnd::GameOver);
        return true;
    }
    if (std::holds_alternative<Closing>(*message)) {
        Finish(JoinEnd::HostClosed);
        return true;
    }
    return std::holds_alternative<net::Ping>(*message);
}

bool NetJoin::HandleWelcome(const Welcome& welcome) {
    if (welcome.protocol != kProtocolVersion) {
        return false;
    }
    side_ = welcome.side;
    scenario_ = welcome.scenario;
    state_ = JoinState::Joined;
    attemptOpen_ = false;
    const int attempt = attempt_;
    Later(kPingMs, [this, attempt] { Ping(attempt); });
    watcher_.StateChanged();
    return true;
}

void NetJoin::LineDown() {
    CloseConnection();
    state_ = JoinState::Lost;
    lostAt_ = net_.NowMs();
    // The host answers its open question itself after a drop, so the ones queued here have lost
    // their purpose.
    questions_.clear();
    watcher_.StateChanged();
    const int attempt = attempt_;
    // The new attempt waits for a timer because this can be running inside the old connection's
    // own event.
    Later(0, [this, attempt] {
        if (state_ == JoinState::Lost && attempt == attempt_) {
            Attempt();
        }
    });
}

void NetJoin::Finish(JoinEnd end) {
    CloseConnection();
    attemptOpen_ = false;
    ++attempt_;  // every timer of the last connection is void now
    // Both fields are set before the watcher is told, because StateText chooses its sentence from
    // them.
    state_ = JoinState::Over;
    end_ = end;
    questions_.clear();
    watcher_.StateChanged();
}

void NetJoin::CloseConnection() {
    if (!connection_) {
        return;
    }
    // Without this, closing could come back as OnClosed and count as a failure of the line.
    connection_->SetEvents(nullptr);
    connection_->Close();
    // This may run inside the connection's own event: it goes later.
    old_.push_back(std::move(connection_));
    Later(0, [this] { old_.clear(); });
}

void NetJoin::Send(const JoinerMessage& m) {
    if (connection_) {
        connection_->Send(Encode(m));
    }
}

int NetJoin::SendInput(JoinerMessage m) {
    if (state_ != JoinState::Joined) {
        return 0;
    }
    // Numbers begin at 1 and after 0x7fffffff start again at 1, since 0 tells the caller that
    // nothing was sent.
    seq_ = seq_ == 0x7fffffff ? 1 : seq_ + 1;
    std::visit(
        [&](auto& input) {
            // Lets the visit compile for the kinds of message that have no seq, which pass
            // unchanged.
            if constexpr (requires { input.seq; }) {
                input.seq = seq_;
            }
        },
        m);
    Send(m);
    return seq_;
}

int NetJoin::Click(int x, int y) {
    return SendInput(ClickInput{0, x, y});
}

int NetJoin::Press(const std::string& name, int index) {
    return SendInput(PressInput{0, name, index});
}

int NetJoin::Check(int box, bool ticked) {
    return SendInput(CheckInput{0, box, ticked});
}

void NetJoin::Leave() {
    if (state_ == JoinState::Joined) {
        // Has to go before Finish, which closes the connection. In the Lost state there is nobody
        // to tell, and Finish just stops the rejoining.
        Send(Bye{});
    }
    if (state_ != JoinState::Over) {
        Finish(JoinEnd::Left);
    }
}

void NetJoin::LoseConnection() {
    if (state_ == JoinState::Joined) {
        LineDown();
    }
}

// Questions wait for the event loop: a modal box must not open inside the
// connection's own event.
void NetJoin::AnswerNext() {
    // Ask may run the event loop while its box is open, and the timer of a later question then
    // comes in here again. answering_ turns it back, and this loop takes that question next.
    while (!answering_ && !questions_.empty() && state_ == JoinState::Joined) {
        const Question q = std::move(questions_.front());
        questions_.pop_front();
        const int attempt = attempt_;
        answering_ = true;
        Answer a = watcher_.Ask(q.request);
        answering_ = false;
        // The host drops a player whose answer its box does not offer, so one that does not fit
        // becomes the cautious button: Cancel for RetryCancel, No for YesNo.
        if (!Offers(q.request.buttons, a)) {
            a = Cautious(q.request.buttons);
        }
        // After a drop the host has answered the question itself.
        if (attempt == attempt_ && state_ == JoinState::Joined) {
            Send(AnswerReply{q.id, a});
        }
    }
}

void NetJoin::Ping(int attempt) {
    if (attempt != attempt_ || state_ != JoinState::Joined) {
        return;
    }
    // Any message understood from the host renews lastHeard_, its regular pings included, so an
    // idle game does not look like a dead line.
    if (net_.NowMs() - lastHeard_ >= kSilenceMs) {
        LineDown();
        return;
    }
    Send(net::Ping{});
    Later(kPingMs, [this, attempt] { Ping(attempt); });
}

std::string NetJoin::StateText() const {
    switch (state_) {
        case JoinState::Idle:
        case JoinState::Joined:
            return "";
        case JoinState::Connecting:
            return "Joining the game at " + Where(address_, port_) + "...";
        case JoinState::Lost:
            return "The connection to the host was lost. Trying to join the game again...";
        case JoinState::Over:
            break;
    }
    // Reached only in the Over state, where end_ tells why.
    switch (end_) {
        case JoinEnd::Unreachable:
            return "The game at " + Where(address_, port_) +
                   " could not be reached: " + lastError_ + ".";
        case JoinEnd::Rejected:
            switch (reject_.reason) {
                case RejectReason::Code:
                    return "The host did not accept the join code. Check the code that the "
                           "host's window shows, and try again.";
                case RejectReason::Version:
                    return "The host plays another version of Quillmark (" + reject_.program +
                           "). Both players need the same version.";
                case RejectReason::Tries:
                    return "Too many wrong join codes have been tried at this host. Wait a "
                           "minute, then try again.";
                case RejectReason::Malformed:
                    break;
            }
            return "The host did not let this program join.";
        case JoinEnd::Left:
            return "You have left the game.";
        case JoinEnd::HostClosed:
            return "The host has stopped hosting the game.";
        case JoinEnd::GameOver:
            return overText_;
        case JoinEnd::GaveUp:
            return "The connection to the host was lost and could not be made again within a "
                   "minute.";
        case JoinEnd::Malformed:
            return "The host sent something that this program does not understand, so the "
                   "connection was closed.";
        case JoinEnd::None:
            break;
    }
    return "";
}

}  // namespace qm::net
