// What goes wrong on a network: strangers, wrong codes and versions,
// hostile bytes, and a line that goes down at any stage of a turn. None of
// it costs the host's game: it stays as it was, saved, and goes on.

#include <filesystem>
#include <utility>

#include "board/lifecycle.h"
#include "core/ports/quiet_ports.h"
#include "net/net_game_fixture.h"
#include "net/protocol.h"
#include "support/forwarding_dialogs.h"

namespace qm::test {
namespace {

// The first turns of the recorded game of Gorsehold: Hazel (host, side 1)
// moves, then Rook (joined, side 2) attacks against the odds and loses a
// character, then Hazel burns the fortress and Rook moves.
const std::vector<Step> kTurns = {
    {Who::Host, "press cmdMove"},      {Who::Host, "click 13 10"},
    {Who::Host, "press cmdDoneSel"},   {Who::Host, "click 14 10"},
    {Who::Host, "click 15 10"},        {Who::Host, "click 16 10"},
    {Who::Host, "press cmdMove"},  // after 7 steps: Rook's turn
    {Who::Remote, "press cmdAttack"},  {Who::Remote, "click 17 10"},
    {Who::Remote, "answer Yes"},       {Who::Host, "random 0.9"},
    {Who::Remote, "click 16 10"},  // after 12: the casualty choice is open
    {Who::Remote, "check 1 1"},        {Who::Remote, "press cmdDoneSel"},
    {Who::Host, "press cmdAttack"},    {Who::Host, "click 15 5"},
    {Who::Host, "answer Yes"},         {Who::Host, "click 15 4"},  // after 18: Rook's turn
    {Who::Remote, "press cmdMove"},    {Who::Remote, "click 18 9"},
    {Who::Remote, "press cmdDoneSel"},  // after 21: Rook's move is under way
    {Who::Remote, "click 17 9"},       {Who::Remote, "press cmdMove"},
};

std::vector<Step> Steps(std::size_t from, std::size_t to) {
    return {kTurns.begin() + static_cast<std::ptrdiff_t>(from),
            kTurns.begin() + static_cast<std::ptrdiff_t>(to)};
}

// The same steps played in one person's stead.
std::vector<Step> AllAtHost(std::vector<Step> steps) {
    for (Step& s : steps) {
        s.who = Who::Host;
    }
    return steps;
}

class NetFaults : public GorseholdHosted {
  protected:
    // A connection of the test's own, bytes in and out.
    struct Raw {
        RecordingEvents heard;
        std::unique_ptr<net::Connection> line;
    };
    std::unique_ptr<Raw> Connect() {
        auto raw = std::make_unique<Raw>();
        raw->line = net.Connect("127.0.0.1", host.Port());
        raw->line->SetEvents(&raw->heard);
        net.Settle();
        return raw;
    }
    std::string Hello(const std::string& code, int protocol = net::kProtocolVersion) {
        return net::Encode(net::JoinerMessage{net::Hello{protocol, "test", code}});
    }

    // The file as a board window that played `steps` saves it.
    std::string SavedAfter(const std::vector<Step>& steps) {
        return LocalGame(game, original).PlayAndSave(AllAtHost(steps));
    }
};

TEST_F(NetFaults, StrangersAreTurnedAwayWithoutTouchingTheGame) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* reply;  // the reason sent back, "" for none
    };
    const std::string code = host.Code();
    const Case cases[] = {
        {"a wrong code", Hello("AAAA-AAAA"), "code"},
        {"the right code in another version", Hello(code, net::kProtocolVersion + 1), "version"},
        {"a message over the size limit", std::string(net::kMaxJoinerLine + 1, 'x'), ""},
        {"garbage bytes", std::string("\x00\xff\xfe{{{\x7f\n", 8), ""},
        {"a click before the hello",
         net::Encode(net::JoinerMessage{net::ClickInput{1, 3, 3}}) + Hello(code), ""},
        {"a hello with a field too many",
         R"({"type":"hello","protocol":1,"program":"x","code":")" + code +
             R"(","side":1})"
             "\n",
         ""},
    };
    const BoardView before = w.v;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto raw = Connect();
        raw->line->Send(c.bytes);
        net.Settle();
        EXPECT_TRUE(raw->heard.closed) << "the connection is closed";
        if (*c.reply == '\0') {
            EXPECT_EQ(raw->heard.received, "");
        } else {
            EXPECT_NE(raw->heard.received.find(std::string("\"reason\":\"") + c.reply + "\""),
                      std::string::npos)
                << raw->heard.received;
            EXPECT_EQ(raw->heard.received.find("\"view\""), std::string::npos) << "nothing shown";
        }
        EXPECT_FALSE(host.Connected());
        EXPECT_TRUE(host.Hosting());
    }
    EXPECT_EQ(ReadBytes(dir.File(game)), original);
    const net::ShownBoard seen{before, net::MirrorOf(w)};
    EXPECT_TRUE(net::Empty(net::DiffView(&seen, {w.v, net::MirrorOf(w)})));
    EXPECT_EQ(std::count(hostSide.log.begin(), hostSide.log.end(), "dropped"), 0);
    JoinHost();
    EXPECT_EQ(join.state(), net::JoinState::Joined) << "the real player still gets in";
}

// The line goes down while a program is still joining: before its hello,
// and right after it, before the view has been read. The host goes on
// hosting the game as it was, and the player gets in afterwards.
TEST_F(NetFaults, ALineDownWhileJoiningCostsNothing) {
    struct Case {
        const char* name;
        bool hello;
    };
    for (const Case& c : {Case{"before the hello", false}, Case{"right after the hello", true}}) {
        SCOPED_TRACE(c.name);
        hostSide.log.clear();
        auto raw = Connect();
        if (c.hello) {
            raw->line->Send(Hello(host.Code()));
        }
        raw->line->Close();
        net.Settle();
        const std::vector<std::string> heard =
            c.hello ? std::vector<std::string>{"joined", "dropped"} : std::vector<std::string>{};
        EXPECT_EQ(hostSide.log, heard);
        EXPECT_FALSE(host.Connected());
        EXPECT_TRUE(host.Hosting());
        EXPECT_EQ(ReadBytes(dir.File(game)), original);
    }
    JoinHost();
    EXPECT_EQ(join.state(), net::JoinState::Joined);
    ExpectSameView();
}

TEST_F(NetFaults, AFewWrongCodesAMinute) {
    for (int k = 0; k < net::TryLimiter::kTriesPerMinute; ++k) {
        auto raw = Connect();
        raw->line->Send(Hello("AAAA-AAA" + std::to_string(k)));
        net.Settle();
        EXPECT_NE(raw->heard.received.find("\"code\""), std::string::npos);
    }
    JoinHost();
    EXPECT_EQ(join.state(), net::JoinState::Over);
    EXPECT_EQ(join.end(), net::JoinEnd::Rejected);
    EXPECT_EQ(join.reject().reason, net::RejectReason::Tries) << "not even the right code";
    net.Advance(net::TryLimiter::kWindowMs);
    JoinHost();
    EXPECT_EQ(join.state(), net::JoinState::Joined);
}

TEST_F(NetFaults, AConnectionThatSaysNothingIsClosed) {
    auto raw = Connect();
    net.Advance(net::NetHost::kHelloMs + net::NetHost::kPingMs);
    EXPECT_TRUE(raw->heard.closed);
}

// Once joined, a message that this game never sends ends the connection
// and nothing else: the game is saved as it stands and goes on.
TEST_F(NetFaults, AHostileMessageEndsTheConnectionNeverTheGame) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string flood;
    for (int k = 1; k <= static_cast<int>(net::NetHost::kMostWaitingInputs) + 1; ++k) {
        flood += net::Encode(net::JoinerMessage{net::PressInput{k, "cmdSquareDetails", 0}});
    }
    const Case cases[] = {
        {"garbage", "\x01\x02garbage\n"},
        {"over the size limit", std::string(net::kMaxJoinerLine + 10, '{')},
        {"an answer to no question",
         net::Encode(net::JoinerMessage{net::AnswerReply{1, Answer::Yes}})},
        {"a second hello", Hello("whatever")},
        {"a flood of input", flood},
        {"an unknown message", "{\"type\":\"format\",\"disk\":\"/\"}\n"},
    };
    RunAll(Steps(0, 7));
    const std::string saved = SavedAfter(Steps(0, 7));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto raw = Connect();
        raw->line->Send(Hello(host.Code()));
        net.Settle();
        ASSERT_TRUE(host.Connected());
        hostSide.log.clear();
        raw->line->Send(c.bytes);
        net.Settle();
        EXPECT_TRUE(raw->heard.closed);
        EXPECT_FALSE(host.Connected());
        EXPECT_EQ(hostSide.log, std::vector<std::string>{"dropped"});
        EXPECT_TRUE(host.Hosting()) << "waiting for the player to join again";
        EXPECT_EQ(ReadBytes(dir.File(game)), saved);
        EXPECT_FALSE(w.g.DetailsMode) << "nothing of it reached the board";
    }
    // The host takes the side over and plays Rook's turn itself.
    host.TakeOver();
    EXPECT_FALSE(host.Hosting());
    RunAll(AllAtHost(Steps(7, 14)));
    EXPECT_EQ(w.g.CurrentSide, 1);
}

// A drop at any stage of the turns: the host's game is saved as it stands,
// and the joining player, back within a minute, goes on where it was.
TEST_F(NetFaults, ADropAtAnyStageCostsNothing) {
    struct Case {
        const char* name;
        std::size_t at;  // the steps played before the line goes down
    };
    const Case cases[] = {
        {"right after joining, on the host's turn", 0},
        {"in the middle of the host's move", 3},
        {"at the start of the joining player's turn", 7},
        {"in the joining player's casualty choice", 12},
        {"in the middle of the joining player's move", 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder fresh;
        FakeNetwork network;
        HostSide hostEnd(network);
        JoinSide joinEnd(network);
        WriteBytes(fresh.File(game), original);
        hostEnd.fb.w.g.FileTitle = game;
        hostEnd.fb.w.g.GamePath = fresh.File(game);
        ASSERT_EQ(OpenGame(hostEnd.fb.w), InputResult::Done);
        std::string reason;
        ASSERT_TRUE(hostEnd.host.Start({"127.0.0.1", 0, 2, "test"}, reason));
        joinEnd.join.Join("127.0.0.1", hostEnd.host.Port(), hostEnd.host.Code());
        network.Settle();
        ASSERT_EQ(joinEnd.join.state(), net::JoinState::Joined);

        // The steps, each by its player, on this pair of ends.
        auto play = [&](const std::vector<Step>& steps) {
            for (const Step& s : steps) {
                const cli::ScriptAction a = ParseLine(s.line);
                if (s.who == Who::Host) {
                    PlayLocally(hostEnd.fb, {s});
                    hostEnd.host.AfterEvent();
                } else if (a.kind == cli::ScriptAction::Kind::Answer) {
                    joinEnd.answers.insert(joinEnd.answers.end(), a.answers.begin(),
                                           a.answers.end());
                } else {
                    const int seq = a.kind == cli::ScriptAction::Kind::Click
                                        ? joinEnd.join.Click(a.x, a.y)
                                    : a.kind == cli::ScriptAction::Kind::Press
                                        ? joinEnd.join.Press(a.control, a.index.value_or(0))
                                        : joinEnd.join.Check(*a.index, a.ticked);
                    network.Wait([&] { return joinEnd.results.count(seq) != 0; }, 30000);
                    EXPECT_EQ(joinEnd.results[seq], net::InputOutcome::Done) << s.line;
                }
                network.Settle();
            }
        };
        play(Steps(0, c.at));
        joinEnd.states.clear();
        network.CutAll();
        network.Settle();
        EXPECT_EQ(joinEnd.states,
                  (std::vector<net::JoinState>{net::JoinState::Lost, net::JoinState::Joined}));
        EXPECT_NE(std::find(hostEnd.log.begin(), hostEnd.log.end(), "dropped"), hostEnd.log.end());
        EXPECT_EQ(ReadBytes(fresh.File(game)), SavedAfter(Steps(0, c.at)));

        // Back again: the whole view, and the game goes on to the same end.
        ASSERT_EQ(joinEnd.join.state(), net::JoinState::Joined);
        play(Steps(c.at, kTurns.size()));
        ASSERT_EQ(CloseWindow(hostEnd.fb.w), InputResult::Ended);
        EXPECT_EQ(ReadBytes(fresh.File(game)), LocalGame(game, original).PlayAndClose(kTurns));
    }
}

TEST_F(NetFaults, ADropWhileTheJoiningPlayerAnswersLeavesTheQuestionToTheHost) {
    JoinHost();
    RunAll(Steps(0, 11));
    joinSide.onAsk = [&] { net.CutAll(); };
    // The warning and the roll are the host's to answer now.
    hostSide.fb.dialogs.answers = {Answer::Yes, Answer::OK};
    EXPECT_EQ(Play(kTurns[11]), net::InputOutcome::Refused) << "no result reaches the joining side";
    net.Settle();
    joinSide.onAsk = nullptr;
    ASSERT_FALSE(hostSide.fb.dialogs.messages.empty());
    EXPECT_EQ(hostSide.fb.dialogs.messages.front().text, joinSide.asked.back().text);
    EXPECT_TRUE(w.v.cmdDoneSel.visible) << "the attack went on to the casualty choice";
    EXPECT_EQ(ReadBytes(dir.File(game)), SavedAfter(Steps(0, 12)));
}

// The host's own questions, as a window shows them: the network's events
// go on while one is open.
class QuestionsWithEvents : public ForwardingDialogs {
  public:
    using ForwardingDialogs::ForwardingDialogs;
    Answer ShowMessage(const MessageRequest& request) override {
        if (auto events = std::exchange(whileOpen, nullptr)) {
            events();
        }
        return ForwardingDialogs::ShowMessage(request);
    }
    std::function<void()> whileOpen;  // once, at the next question
};

// The line goes down while the host answers a question of its own move, and
// the joining side is back before the host has answered: the host's move
// goes on, nothing is saved in the middle of it, and the game ends as at
// one board window.
TEST_F(NetFaults, ADropAndARejoinWhileTheHostAnswersItsOwnQuestion) {
    host.Stop();
    QuestionsWithEvents questions(hostSide.fb.dialogs);
    w.ports.dialogs = questions;
    StartHosting(2);
    JoinHost();
    RunAll(Steps(0, 17));
    // The file goes while the question is open: only a save brings it back.
    bool writtenDuringTheQuestion = true;
    questions.whileOpen = [&] {
        std::filesystem::remove(dir.File(game));
        joinSide.states.clear();
        net.CutAll();
        net.Settle();
        writtenDuringTheQuestion = std::filesystem::exists(dir.File(game));
    };
    Play(kTurns[17]);  // the attack's question, then the roll
    EXPECT_EQ(joinSide.states,
              (std::vector<net::JoinState>{net::JoinState::Lost, net::JoinState::Joined}));
    EXPECT_NE(std::find(hostSide.log.begin(), hostSide.log.end(), "dropped"), hostSide.log.end());
    EXPECT_FALSE(writtenDuringTheQuestion) << "the drop's save waits for the host's move";
    EXPECT_EQ(ReadBytes(dir.File(game)), SavedAfter(Steps(0, 18)));
    ExpectSameView();
    RunAll(Steps(18, kTurns.size()));
    ASSERT_EQ(CloseWindow(w), InputResult::Ended);
    EXPECT_EQ(ReadBytes(dir.File(game)), LocalGame(game, original).PlayAndClose(kTurns));
}

// A joining program that stays on the line but leaves its player's question
// open: past the wait the host has set, the host takes the side back and the
// question is the host's.
TEST_F(NetFaults, AQuestionLeftOpenPastTheWaitComesBackToTheHost) {
    host.Stop();
    std::string reason;
    ASSERT_TRUE(host.Start({"127.0.0.1", 0, 2, "test", net::NetHost::kSilenceMs / 2}, reason));
    RunAll(Steps(0, 7));
    auto raw = Connect();
    raw->line->Send(Hello(host.Code()));
    net.Settle();
    ASSERT_TRUE(host.Connected());
    hostSide.fb.random.Queue(0.9);
    hostSide.fb.dialogs.answers = {Answer::Yes, Answer::OK};
    for (const net::JoinerMessage& m : {net::JoinerMessage{net::PressInput{1, "cmdAttack", 0}},
                                        net::JoinerMessage{net::ClickInput{2, 17, 10}},
                                        net::JoinerMessage{net::ClickInput{3, 16, 10}}}) {
        raw->line->Send(net::Encode(m));
    }
    net.Advance(net::NetHost::kSilenceMs / 2);
    EXPECT_NE(raw->heard.received.find("\"type\":\"ask\""), std::string::npos);
    EXPECT_NE(raw->heard.received.find("\"type\":\"closing\""), std::string::npos);
    EXPECT_TRUE(raw->heard.closed);
    EXPECT_FALSE(host.Hosting());
    ASSERT_FALSE(hostSide.fb.dialogs.messages.empty());
    EXPECT_EQ(hostSide.fb.dialogs.messages.front().text,
              "You will lose if you try to attack this group. Continue?");
    EXPECT_TRUE(w.v.cmdDoneSel.visible) << "the host goes on to Rook's casualty choice";
}

TEST_F(NetFaults, TheComputerCanTakeTheSideOfAPlayerWhoIsGone) {
    JoinHost();
    RunAll(Steps(0, 7));
    net.CutAll();
    host.HandToComputer();
    net.Settle();
    QuietPorts quiet;  // whoever watches says No to the computer's questions
    w.ports.dialogs = quiet;
    EXPECT_FALSE(host.Hosting());
    EXPECT_TRUE(w.g.ComputerPlays[2]);
    EXPECT_TRUE(w.v.tmrAI.enabled) << "Rook's turn: the computer wakes up";
    for (int t = 0; t < 60 && w.g.CurrentSide == 2 && w.v.tmrAI.enabled; ++t) {
        TimerTick(w);
    }
    EXPECT_EQ(w.g.CurrentSide, 1) << "the computer has played Rook's turn";
}

TEST_F(NetFaults, TheJoiningSideGivesUpAfterAMinute) {
    JoinHost();
    net.CutAll();
    host.TakeOver();  // nobody listens any more
    net.Settle();
    EXPECT_EQ(join.state(), net::JoinState::Lost);
    net.Advance(net::NetJoin::kRejoinForMs - net::NetJoin::kRetryMs);
    EXPECT_EQ(join.state(), net::JoinState::Lost) << "still trying";
    net.Advance(2 * net::NetJoin::kRetryMs + net::NetJoin::kAttemptMs);
    EXPECT_EQ(join.state(), net::JoinState::Over);
    EXPECT_EQ(join.end(), net::JoinEnd::GaveUp);
}

TEST_F(NetFaults, APlayerWhoFallsSilentIsDropped) {
    auto raw = Connect();
    raw->line->Send(Hello(host.Code()));
    net.Settle();
    ASSERT_TRUE(host.Connected());
    net.Advance(net::NetHost::kSilenceMs + net::NetHost::kPingMs);
    EXPECT_FALSE(host.Connected());
    EXPECT_TRUE(raw->heard.closed);
    EXPECT_EQ(ReadBytes(dir.File(game)), SavedAfter({})) << "saved on the drop";
}

}  // namespace
}  // namespace qm::test
