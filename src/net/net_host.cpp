/*
 * Runs the host's end of a two-player game over a network: it listens, admits one player who knows
 * the join code, feeds that player's input to the host's board and sends back what changed on it.
 * Bytes pass from Peer through the framer to HandleLine, which queues inputs and takes the other
 * messages at once. A posted Drain runs the queued inputs when the board is idle, and AfterEvent
 * sends the view, saves and schedules the next Drain. While hosting, the board's dialogs port is
 * swapped so that questions raised by remote input travel to the joined player. The front end must
 * call AfterEvent after the board's own events, or waiting inputs stay where they are.
 */
#include "net/net_host.h"

#include <algorithm>
#include <climits>

#include "ai/turn_driver.h"
#include "board/lifecycle.h"
#include "net/join_code.h"

namespace qm::net {
namespace {

// The timeout given to Wait when the options name none (0 or less).
constexpr int kForever = INT_MAX;

// What the joining player may press: the buttons of a turn and the views
// of details mode. Menus that reach files, settings or the desktop stay
// with the host; help opens on the joining machine itself.
bool RemoteMayPress(const std::string& name) {
    static const char* const kAllowed[] = {
        "cmdMove",          "cmdAttack",    "cmdDoneSel",
        "cmdSquareDetails", "cmdSeeTerDet", "mnuPeopleDetails",
    };
    return std::any_of(std::begin(kAllowed), std::end(kAllowed),
                       [&](const char* allowed) { return name == allowed; });
}

// The number echoed in the result so that the joining side can match it to its input; 0 for
// messages that carry none.
int SeqOf(const JoinerMessage& m) {
    if (const auto* c = std::get_if<ClickInput>(&m)) {
        return c->seq;
    }
    if (const auto* p = std::get_if<PressInput>(&m)) {
        return p->seq;
    }
    if (const auto* k = std::get_if<CheckInput>(&m)) {
        return k->seq;
    }
    return 0;
}

// Fields that do not belong to the kind keep their defaults, so a click has an empty name and a
// press has x and y of 0.
RemoteInput Describe(const JoinerMessage& m) {
    RemoteInput in;
    if (const auto* c = std::get_if<ClickInput>(&m)) {
        in.kind = RemoteInput::Kind::Click;
        in.x = c->x;
        in.y = c->y;
    } else if (const auto* p = std::get_if<PressInput>(&m)) {
        in.kind = RemoteInput::Kind::Press;
        in.name = p->name;
        in.index = p->index;
    } else if (const auto* k = std::get_if<CheckInput>(&m)) {
        in.kind = RemoteInput::Kind::Check;
        in.index = k->box;
        in.ticked = k->ticked;
    }
    return in;
}

// The wire has no word for Unknown, so it goes out as Refused.
InputOutcome OutcomeOf(InputResult r) {
    switch (r) {
        case InputResult::Done:
            return InputOutcome::Done;
        case InputResult::Ended:
            return InputOutcome::Ended;
        case InputResult::Refused:
        case InputResult::Unknown:
            break;
    }
    return InputOutcome::Refused;
}

// These kinds wait in the queue for an idle board. An AnswerReply must not: the board is busy
// inside AskRemote until that answer arrives, so a queued one would never be reached.
bool IsInput(const JoinerMessage& m) {
    return std::holds_alternative<ClickInput>(m) || std::holds_alternative<PressInput>(m) ||
           std::holds_alternative<CheckInput>(m);
}

}  // namespace

// One connection with its framing and timing. The connection holds a pointer to this object as its
// event sink, so a Peer must keep its address: the lists hold it by unique_ptr and Drop moves only
// that pointer. Once closed is set, late events are ignored.
class NetHost::Peer : public ConnectionEvents {
  public:
    Peer(NetHost& host, std::unique_ptr<Connection> c, std::int64_t now)
        : connection(std::move(c)),
          framer(kMaxJoinerLine),
          openedAt(now),
          lastHeard(now),
          host_(host) {
        address = connection->PeerAddress();
        connection->SetEvents(this);
    }
    void OnBytes(std::string_view bytes) override {
        if (!closed) {
            host_.PeerBytes(*this, bytes);
        }
    }
    void OnClosed(const std::string& reason) override {
        if (!closed) {
            host_.PeerClosed(*this, reason);
        }
    }

    std::unique_ptr<Connection> connection;
    LineFramer framer;
    std::int64_t openedAt = 0;
    std::int64_t lastHeard = 0;
    std::string address;
    bool joined = false;
    bool closed = false;

  private:
    NetHost& host_;
};

// Questions of the board: those the joining player's input raises go to
// that player; the host's own stay here.
class NetHost::RemoteAwareDialogs : public Dialogs {
  public:
    explicit RemoteAwareDialogs(NetHost& host) : host_(host) {}

    Answer ShowMessage(const MessageRequest& request) override {
        // The view goes first, so that the joining player sees the board as it stands when the
        // question is asked.
        host_.SendView();
        if (!host_.w_.remoteInput || host_.joined_ == nullptr) {
            return host_.localDialogs_->ShowMessage(request);
        }
        const Answer answer = host_.AskRemote(request);
        // Once a side has no unit left, the one message still to come is
        // the winner's: the host sees it too before the program ends.
        const auto& onBoard = host_.w_.g.UnitsOnBoard;
        // joined_ is tested again because the player may have dropped while the question was open;
        // AskRemote has then shown the message here already.
        if ((onBoard[1] == 0 || onBoard[2] == 0) && request.buttons == Buttons::OK &&
            host_.joined_ != nullptr) {
            host_.localDialogs_->ShowMessage(request);
        }
        return answer;
    }
    // The joining player's buttons never ask for a text or a file; should
    // one ever do, it is cancelled rather than put to the host.
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override {
        if (host_.w_.remoteInput) {
            return std::nullopt;
        }
        return host_.localDialogs_->AskText(prompt, title, defaultText);
    }
    std::optional<std::string> AskSaveFile(const FileDialogRequest& request) override {
        if (host_.w_.remoteInput) {
            return std::nullopt;
        }
        return host_.localDialogs_->AskSaveFile(request);
    }
    std::optional<std::string> AskOpenFile(const FileDialogRequest& request) override {
        if (host_.w_.remoteInput) {
            return std::nullopt;
        }
        return host_.localDialogs_->AskOpenFile(request);
    }

  private:
    NetHost& host_;
};

NetHost::NetHost(BoardWindow& w, Network& net, HostWatcher& watcher)
    : w_(w), net_(net), watcher_(watcher), dialogs_(std::make_unique<RemoteAwareDialogs>(*this)) {}

NetHost::~NetHost() {
    Stop();
}

// Runs fn from the network's loop after ms, unless the host is gone by then: alive_ dies with the
// host and the weak pointer finds nothing. Callbacks may therefore capture this.
template <typename F>
void NetHost::Later(int ms, F fn) {
    std::weak_ptr<bool> alive = alive_;
    net_.After(ms, [alive, fn = std::move(fn)]() mutable {
        if (alive.lock()) {
            fn();
        }
    });
}

// Everything that can fail comes before the board is touched, so a false return leaves its dialogs
// and sides as they were.
bool NetHost::Start(const HostOptions& options, std::string& reason) {
    if (Hosting()) {
        reason = "this game is hosted already";
        return false;
    }
    if (options.remoteSide != 1 && options.remoteSide != 2) {
        reason = "the other player's side must be 1 or 2";
        return false;
    }
    shownCode_ = MakeJoinCode();
    if (shownCode_.empty()) {
        reason = "the system gave no random numbers for a join code";
        return false;
    }
    // Kept in normal form because HandleHello normalizes the received code the same way before
    // comparing.
    code_ = NormalizedCode(shownCode_);
    listener_ = net_.Listen(
        options.address, options.port,
        [this](std::unique_ptr<Connection> c) { Accept(std::move(c)); }, reason);
    if (!listener_) {
        shownCode_.clear();
        code_.clear();
        return false;
    }
    remoteSide_ = options.remoteSide;
    w_.remoteSide = remoteSide_;
    program_ = options.program;
    answerWaitMs_ = options.answerWaitMs > 0 ? options.answerWaitMs : kForever;
    // Remembered before the swap: taken afterwards it would be the remote-aware dialogs
    // themselves, which would then forward to themselves.
    localDialogs_ = &*w_.ports.dialogs;
    w_.ports.dialogs = *dialogs_;
    const std::uint8_t side = remoteSide_;
    if (w_.g.ComputerPlays.at(side)) {
        // A person plays that side now; a plan of the computer's is void.
        RunOutsideEvent(w_, [&] {
            w_.g.ComputerPlays.at(side) = false;
            DropComputerPlan(w_);
            w_.v.shpHighlight.visible = false;
            if (w_.g.CurrentSide == side) {
                w_.v.tmrAI.enabled = false;
            }
        });
    }
    lastSide_ = w_.g.CurrentSide;
    // A timer from an earlier hosting may still be pending after a quick Stop and Start. It
    // carries the old number and ends itself, so two chains of pings never run side by side.
    const int generation = ++hostGeneration_;
    Later(kPingMs, [this, generation] { Ping(generation); });
    return true;
}

// Without a listener there is nothing to do, so a second call has no effect. The farewell is sent
// first, since Send skips a closed peer.
void NetHost::Stop() {
    if (!Hosting()) {
        return;
    }
    if (joined_ != nullptr) {
        Send(*joined_, Closing{});
    }
    listener_.reset();  // first: a drop below is no longer a lost player
    joined_ = nullptr;
    // Wakes an AskRemote that is still waiting, which then puts its question to the host.
    ++joinGeneration_;
    // Each Drop takes the front peer out of the list, which is what ends the loop.
    while (!peers_.empty()) {
        Drop(*peers_.front(), "hosting stopped");
    }
    w_.ports.dialogs = *localDialogs_;
    remoteSide_ = 0;
    w_.remoteSide = 0;
    inputs_.clear();
    sent_.reset();
    shownCode_.clear();
    code_.clear();
}

void NetHost::TakeOver() {
    Stop();
}

void NetHost::HandToComputer() {
    // Read before Stop, which sets it to 0. It is also 0 when nothing is hosted, and then no side
    // is handed over.
    const std::uint8_t side = remoteSide_;
    Stop();
    if (side == 0 || w_.ended || w_.closed) {
        return;
    }
    RunOutsideEvent(w_, [&] {
        w_.g.ComputerPlays.at(side) = true;
        if (w_.g.CurrentSide == side) {
            w_.v.tmrAI.enabled = true;
        }
    });
}

int NetHost::Port() const {
    return listener_ ? listener_->Port() : 0;
}

std::string NetHost::PeerAddress() const {
    return joined_ != nullptr ? joined_->address : "";
}

void NetHost::Accept(std::unique_ptr<Connection> connection) {
    // The joined player is not counted, so with four connections yet to say hello a fifth is
    // closed at once, whether or not someone is playing.
    const auto strangers =
        std::count_if(peers_.begin(), peers_.end(), [](const auto& p) { return !p->joined; });
    if (!Hosting() || static_cast<std::size_t>(strangers) >= kMostStrangers) {
        connection->Close();
        return;
    }
    peers_.push_back(std::make_unique<Peer>(*this, std::move(connection), net_.NowMs()));
}

void NetHost::PeerBytes(Peer& peer, std::string_view bytes) {
    peer.framer.Add(bytes);
    // One chunk may hold several lines or part of one. A line can close the peer, as a goodbye
    // does, and the lines behind it are then left unread.
    while (!peer.closed) {
        const auto line = peer.framer.Next();
        if (!line) {
            break;
        }
        if (!HandleLine(peer, *line)) {
            if (!peer.closed) {
                Drop(peer, "a message that is not of this game");
            }
            return;
        }
    }
    if (peer.framer.Overflowed() && !peer.closed) {
        Drop(peer, "a message over the size limit");
    }
}

void NetHost::PeerClosed(Peer& peer, const std::string& reason) {
    Drop(peer, reason);
}

// False means that the peer is to be dropped, which PeerBytes does. Before the join only a hello
// is accepted; after it a second hello falls through to the last line and is refused like any
// stray message.
bool NetHost::HandleLine(Peer& peer, const std::string& line) {
    auto message = DecodeJoinerMessage(line);
    if (!message) {
        return false;
    }
    peer.lastHeard = net_.NowMs();
    if (!peer.joined) {
        const auto* hello = std::get_if<Hello>(&*message);
        if (hello == nullptr) {
            return false;
        }
        HandleHello(peer, *hello);
        return true;
    }
    if (IsInput(*message)) {
        // A player with 64 inputs waiting is dropped on sending one more; nothing is discarded
        // silently.
        if (inputs_.size() >= kMostWaitingInputs) {
            return false;
        }
        inputs_.push_back(std::move(*message));
        ScheduleDrain();
        return true;
    }
    if (const auto* reply = std::get_if<AnswerReply>(&*message)) {
        // An answer counts only for the open question, once, and only if it is one of the buttons
        // offered. A second answer to the same question drops the player.
        if (!asking_ || answer_ || reply->id != questionId_ || !Offers(*asking_, reply->answer)) {
            return false;
        }
        // This makes the condition that AskRemote waits on true.
        answer_ = reply->answer;
        return true;
    }
    if (std::holds_alternative<Bye>(*message)) {
        Drop(peer, "the other player left");
        return true;
    }
    return std::holds_alternative<net::Ping>(*message);
}

// The code comes before anything else: a stranger learns nothing, not even
// which version this host speaks.
void NetHost::HandleHello(Peer& peer, const Hello& hello) {
    const std::int64_t now = net_.NowMs();
    // Asked before the code is compared, so even the right code is turned away while the limiter
    // says no. Only a wrong code is counted as a failed try.
    if (!tries_.MayTry(now)) {
        Refuse(peer, RejectReason::Tries);
        return;
    }
    if (!CodesMatch(code_, NormalizedCode(hello.code))) {
        tries_.Failed(now);
        Refuse(peer, RejectReason::Code);
        return;
    }
    if (hello.protocol != kProtocolVersion) {
        Refuse(peer, RejectReason::Version);
        return;
    }
    if (joined_ != nullptr) {
        // The same player again over a new line: the old one is dead.
        Drop(*joined_, "the other player joined again");
    }
    peer.joined = true;
    joined_ = &peer;
    ++joinGeneration_;
    Send(peer, Welcome{kProtocolVersion, program_, remoteSide_, w_.g.ScenarioId});
    // With no earlier view to compare against, the new player gets the whole one, and gets it
    // after the welcome.
    sent_.reset();
    SendView();
    watcher_.Joined(peer.address);
}

// The reply must precede Drop, because nothing is sent to a closed peer.
void NetHost::Refuse(Peer& peer, RejectReason reason) {
    Send(peer, Reject{reason, kProtocolVersion, program_});
    watcher_.Rejected(peer.address, reason);
    Drop(peer, "refused");
}

void NetHost::Drop(Peer& peer, const std::string& reason) {
    if (peer.closed) {
        return;
    }
    // Set before Close, so that a closing event raised from within it does not come back here.
    peer.closed = true;
    peer.connection->Close();
    const bool wasJoined = &peer == joined_;
    const auto it =
        std::find_if(peers_.begin(), peers_.end(), [&](const auto& p) { return p.get() == &peer; });
    if (it != peers_.end()) {
        // Drop often runs inside the peer's own event, so the object is only set aside; Release
        // destroys it from a later turn of the loop.
        gone_.push_back(std::move(*it));
        peers_.erase(it);
        Later(0, [this] { Release(); });
    }
    if (!wasJoined) {
        return;
    }
    joined_ = nullptr;
    // Ends a wait in AskRemote for an answer that can no longer come.
    ++joinGeneration_;
    inputs_.clear();
    sent_.reset();
    if (Hosting()) {
        // A drop never costs the game: it is saved as it stands.
        savePending_ = true;
        // If the board is busy at that moment the save is skipped, but savePending_ stays set and
        // the next AfterEvent tries again.
        Later(0, [this] { SaveWhenIdle(); });
        watcher_.Dropped(reason);
    }
}

void NetHost::Release() {
    gone_.clear();
}

void NetHost::Send(Peer& peer, const HostMessage& m) {
    if (!peer.closed) {
        peer.connection->Send(Encode(m));
    }
}

// sent_ holds the view the joined player has, and only the difference from it is sent. It must be
// reset with every join and drop, or the next player would get changes to a view never received.
void NetHost::SendView() {
    if (joined_ == nullptr) {
        return;
    }
    ShownBoard now{w_.v, MirrorOf(w_)};
    ViewUpdate update = DiffView(sent_ ? &*sent_ : nullptr, now);
    if (Empty(update)) {
        return;
    }
    Send(*joined_, update);
    sent_ = std::move(now);
}

void NetHost::AfterEvent() {
    if (!Hosting()) {
        return;
    }
    SendView();
    // RunRemote calls here again once its flag is down, and the end, the save and the queue are
    // dealt with then.
    if (runningRemote_) {
        return;  // the remote event finishes itself
    }
    if (w_.ended) {
        // The program ends when a side has lost, and when the window closes.
        const auto& g = w_.g;
        // With 3 units left on side 1 and none on side 2, the text sent is VictoryText[1]. If the
        // window closed while both sides had units, no GameOver is sent.
        if (joined_ != nullptr && (g.UnitsOnBoard[1] == 0 || g.UnitsOnBoard[2] == 0)) {
            Send(*joined_, GameOver{g.UnitsOnBoard[1] > 0 ? g.VictoryText[1] : g.VictoryText[2]});
            listener_.reset();
            joined_ = nullptr;
        }
        Stop();
        return;
    }
    if (w_.closed) {
        Stop();
        return;
    }
    // Going from side 1 to side 2 asks for one save; further events in the same turn ask for none.
    if (w_.g.CurrentSide != lastSide_) {
        lastSide_ = w_.g.CurrentSide;
        savePending_ = true;
    }
    SaveWhenIdle();
    ScheduleDrain();
}

// asking_ matters because AskRemote keeps the network loop running in the middle of a board event:
// a posted Drain or save may fire there and must not touch a half-finished move.
bool NetHost::BoardIdle() const {
    return w_.handlerDepth == 0 && !runningRemote_ && !asking_ && !w_.ended && !w_.closed;
}

void NetHost::SaveWhenIdle() {
    if (savePending_ && Hosting() && BoardIdle()) {
        SaveNow();
    }
}

void NetHost::SaveNow() {
    // Cleared first, so that an event arising from the save does not start another.
    savePending_ = false;
    RunOutsideEvent(w_, [this] { SaveGame(w_); });
}

// At most one drain is posted at a time. Going through the loop keeps board events out of the
// handling of received bytes.
void NetHost::ScheduleDrain() {
    if (drainScheduled_ || inputs_.empty()) {
        return;
    }
    drainScheduled_ = true;
    Later(0, [this] {
        drainScheduled_ = false;
        Drain();
    });
}

void NetHost::Drain() {
    // All conditions are tested anew for each input, since the one before may have ended the game
    // or lost the player. Inputs left over wait for the next AfterEvent.
    while (!inputs_.empty() && joined_ != nullptr && BoardIdle()) {
        // Taken out of the queue before it runs, because a drop during the run clears inputs_.
        const JoinerMessage m = std::move(inputs_.front());
        inputs_.pop_front();
        RunRemote(m);
    }
}

void NetHost::RunRemote(const JoinerMessage& m) {
    watcher_.RemoteInputStarts(Describe(m));
    runningRemote_ = true;
    const InputResult result = watcher_.Deliver([&] { return Perform(m); });
    runningRemote_ = false;
    watcher_.RemoteInputDone(Describe(m), result);
    // The view precedes the result, so the joining side already shows the effect when it learns
    // the outcome.
    SendView();
    if (joined_ != nullptr) {
        Send(*joined_, InputResultMessage{SeqOf(m), OutcomeOf(result)});
    }
    AfterEvent();
}

// The board is one for both players: on the host's turn even a look at a
// square would change what the host sees, so none of it is taken.
InputResult NetHost::Perform(const JoinerMessage& m) {
    // Tested when the input runs, not when it arrives: a click queued behind the one that ended
    // the turn is refused.
    if (RemoteMayNotPlay(w_)) {
        return InputResult::Refused;
    }
    constexpr InputOrigin kRemote = InputOrigin::Remote;
    InputResult r = InputResult::Refused;
    if (const auto* c = std::get_if<ClickInput>(&m)) {
        r = ClickSquareInput(w_, c->x, c->y, kRemote);
    } else if (const auto* p = std::get_if<PressInput>(&m)) {
        r = RemoteMayPress(p->name) ? PressControl(w_, p->name, p->index, kRemote)
                                    : InputResult::Refused;
    } else if (const auto* k = std::get_if<CheckInput>(&m)) {
        r = SetCheckBox(w_, k->box, k->ticked, kRemote);
    }
    return r == InputResult::Unknown ? InputResult::Refused : r;
}

// Blocks in the network's Wait, whose loop delivers the reply to HandleLine. The wait ends with an
// answer, with a change of joinGeneration_ when the line drops or is replaced, or with the
// timeout; in the last two cases the host is asked instead.
Answer NetHost::AskRemote(const MessageRequest& request) {
    const int generation = joinGeneration_;
    // Numbers run from 1 to INT_MAX and then start at 1 again, which avoids an overflow.
    questionId_ = questionId_ == INT_MAX ? 1 : questionId_ + 1;
    asking_ = request.buttons;
    answer_.reset();
    Send(*joined_, Question{questionId_, request});
    watcher_.Waiting(true, request);
    const bool heard = net_.Wait(
        [&] { return answer_.has_value() || joinGeneration_ != generation; }, answerWaitMs_);
    watcher_.Waiting(false, request);
    asking_.reset();
    if (answer_) {
        const Answer a = *answer_;
        answer_.reset();
        watcher_.RemoteAnswered(request, a);
        return a;
    }
    // A lost line also satisfies the wait, so this is the timeout alone. After a lost line the
    // hosting goes on and the player may join again.
    if (!heard) {
        // A player who leaves a question open does not hold the game for ever.
        TakeOver();
        watcher_.NoAnswer(request);
    }
    // The line went down: the host answers in the other player's stead.
    return localDialogs_->ShowMessage(request);
}

void NetHost::Ping(int generation) {
    if (!Hosting() || generation != hostGeneration_) {
        return;
    }
    const std::int64_t now = net_.NowMs();
    // Drop removes peers from the list, so the loop walks a copy. The pointers hold because
    // dropped peers stay in gone_ until Release.
    std::vector<Peer*> all;
    for (const auto& p : peers_) {
        all.push_back(p.get());
    }
    for (Peer* p : all) {
        // Limits are checked only at each ping, every 5 seconds. A connection opened 2 seconds
        // after one ping is 3, 8 and then 13 seconds old at the next three, and is dropped at the
        // third.
        if (!p->joined && now - p->openedAt >= kHelloMs) {
            Drop(*p, "no hello in time");
        } else if (p->joined && now - p->lastHeard >= kSilenceMs) {
            Drop(*p, "nothing heard from the other player for a while");
        } else if (p->joined) {
            Send(*p, net::Ping{});
        }
    }
    Later(kPingMs, [this, generation] { Ping(generation); });
}

}  // namespace qm::net
