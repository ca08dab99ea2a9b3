// The joining side against a host of the test's own: the view it shows, and
// a host that sends what this game never sends or falls silent.

#include <gtest/gtest.h>

#include "net/joined_view.h"
#include "net/net_game_fixture.h"
#include "net/protocol.h"

namespace qm::test {
namespace {

// A listener that hands the test the host's end of the connection.
class RawHost {
  public:
    // Listens on port 0 and leaves the choice of port to the network, so tests read it from the
    // listener. The callback keeps a pointer to this object, which therefore must stay where it is
    // while the listener lives. A new connection replaces the one held before.
    explicit RawHost(FakeNetwork& net) {
        std::string reason;
        listener = net.Listen(
            "127.0.0.1", 0,
            [this](std::unique_ptr<net::Connection> c) {
                line = std::move(c);
                // Set as soon as the connection arrives, so that the joining side's first message
                // is recorded.
                line->SetEvents(&heard);
            },
            reason);
    }
    // Needs a connection, so a test must join and settle before it sends. Encode supplies the line
    // end.
    void Send(const net::HostMessage& m) { line->Send(net::Encode(m)); }
    // Sends the bytes untouched, which lets a test send what Encode could not produce; a line end
    // must be part of them.
    void SendRaw(const std::string& bytes) { line->Send(bytes); }

    std::unique_ptr<net::Listener> listener;
    std::unique_ptr<net::Connection> line;
    RecordingEvents heard;
};

class NetJoinTest : public ::testing::Test {
  protected:
    // Declared first because the host and the joining side are both built on it, and members are
    // built in the order they are declared.
    FakeNetwork net;
    RawHost rawHost{net};
    JoinSide joinSide{net};
    net::NetJoin& join = joinSide.join;

    // Joined as side 2 of scenario 7, with the whole view of a fresh board.
    void Welcomed() {
        // The order matters: the joining side speaks first with its code, then the welcome, then a
        // whole view. The state is Joined only after all three.
        join.Join("127.0.0.1", rawHost.listener->Port(), "K7QM-4TXZ");
        net.Settle();
        ASSERT_NE(rawHost.heard.received.find("\"code\":\"K7QM-4TXZ\""), std::string::npos);
        rawHost.Send(net::Welcome{net::kProtocolVersion, "test", 2, 7});
        net::ShownBoard fresh;
        fresh.game.facts.currentSide = 1;
        // With no earlier board to compare, the difference is the whole view, which is what a
        // first view must be.
        rawHost.Send(net::DiffView(nullptr, fresh));
        net.Settle();
        ASSERT_EQ(join.state(), net::JoinState::Joined);
    }
};

TEST_F(NetJoinTest, ShowsWhatTheHostShows) {
    Welcomed();
    EXPECT_EQ(join.side(), 2);
    EXPECT_EQ(join.scenario(), 7);
    EXPECT_FALSE(join.MyTurn());
    // Repeats the fresh board sent by Welcomed, so the update computed from it fits what the
    // joining side already shows.
    net::ShownBoard seen;
    seen.game.facts.currentSide = 1;
    net::ShownBoard later = seen;
    later.view.cell(18, 10).text = "KOR  ";
    later.view.cmdMove.caption = "Done &Moving";
    later.view.lblStatus.caption = "It is Rook's turn.";
    later.game.facts.currentSide = 2;
    later.game.units[2].X = 18;
    // One square's text changes, two controls (the move button and the status label) and one unit,
    // which gives the counts 1, 2 and 1 below. The current side travels with the facts.
    const net::ViewUpdate change = net::DiffView(&seen, later);
    EXPECT_EQ(change.cells.size(), 1u) << "only what changed travels";
    EXPECT_EQ(change.controls.size(), 2u);
    EXPECT_EQ(change.units.size(), 1u);
    EXPECT_FALSE(change.terrain);
    rawHost.Send(change);
    net.Settle();
    EXPECT_EQ(join.view().cell(18, 10).text, "KOR  ");
    EXPECT_EQ(join.view().cmdMove.caption, "Done &Moving");
    EXPECT_EQ(join.view().status(), "It is Rook's turn.");
    // Side 2 was given in the welcome and the facts now name side 2, so the turn is this player's;
    // before the update they named side 1.
    EXPECT_TRUE(join.MyTurn());
    EXPECT_EQ(join.game().units[2].X, 18);
}

// A hostile or broken host ends the connection; the joining program goes
// on, and says why.
TEST_F(NetJoinTest, WhatTheHostNeverSendsEndsTheConnection) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases fail at different stages. The long line has no line end and must be stopped by its
    // length alone, while the second welcome is well formed and wrong only because one has already
    // come.
    const Case cases[] = {
        {"garbage", "\xff\xfe not json\n"},
        {"a line over the size limit", std::string(net::kMaxHostLine + 1, ' ')},
        {"a second welcome", net::Encode(net::HostMessage{net::Welcome{1, "x", 1, 1}})},
        {"a control this game does not have",
         R"({"type":"view","full":false,"controls":{"cmdFormat":["",true,true,0,false,0,0,0,0,0]}})"
         "\n"},
        {"a question with buttons this game does not have",
         R"({"type":"ask","id":1,"text":"t","title":"t","buttons":"AbortRetryIgnore","icon":"None"})"
         "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Joins afresh for each case with the same object, so this also shows that a connection
        // ended as malformed does not prevent another.
        Welcomed();
        rawHost.SendRaw(c.bytes);
        net.Settle();
        EXPECT_EQ(join.state(), net::JoinState::Over);
        EXPECT_EQ(join.end(), net::JoinEnd::Malformed);
        EXPECT_TRUE(rawHost.heard.closed);
        EXPECT_FALSE(join.StateText().empty());
        // Clears the record, or the closed flag and the code received in this case would satisfy
        // the next one's checks. The object itself stays in place, so the pointer given to the
        // connection remains good.
        rawHost.heard = RecordingEvents();
    }
}

TEST_F(NetJoinTest, TheHostsFirstViewMustBeWhole) {
    join.Join("127.0.0.1", rawHost.listener->Port(), "K7QM-4TXZ");
    net.Settle();
    rawHost.Send(net::Welcome{net::kProtocolVersion, "test", 2, 7});
    // An update that carries nothing would be harmless later on, but as the first view it would
    // leave the board unknown.
    rawHost.Send(net::ViewUpdate{});
    net.Settle();
    EXPECT_EQ(join.end(), net::JoinEnd::Malformed);
}

TEST_F(NetJoinTest, NoHostAtTheAddressIsSaidPlainly) {
    // The listener holds its own port and nothing listens on the next one.
    join.Join("127.0.0.1", rawHost.listener->Port() + 1, "K7QM-4TXZ");
    net.Settle();
    EXPECT_EQ(join.end(), net::JoinEnd::Unreachable);
    EXPECT_NE(join.StateText().find("could not be reached"), std::string::npos);
}

TEST_F(NetJoinTest, AHostThatSaysNothingIsLeft) {
    join.Join("127.0.0.1", rawHost.listener->Port(), "K7QM-4TXZ");
    // The host accepts the connection but never answers, so only the passing of time can end the
    // attempt.
    net.Advance(net::NetJoin::kAttemptMs);
    EXPECT_EQ(join.end(), net::JoinEnd::Unreachable) << "no welcome in time";
}

TEST_F(NetJoinTest, AHostThatFallsSilentIsJoinedAgain) {
    Welcomed();
    // One ping interval beyond the silence limit, with nothing sent by the host in that time. The
    // result is Lost and not Over, since this connection had been joined and is worth another try.
    net.Advance(net::NetJoin::kSilenceMs + net::NetJoin::kPingMs);
    EXPECT_TRUE(rawHost.heard.closed);
    EXPECT_EQ(join.state(), net::JoinState::Lost) << "trying again";
    EXPECT_NE(join.StateText().find("lost"), std::string::npos);
}

TEST_F(NetJoinTest, AnAnswerThatDoesNotFitTheBoxIsTheCautiousOne) {
    Welcomed();
    // Retry is no button of a Yes/No box. The joining side must not pass it on, and sends No under
    // the question's own number, 3.
    joinSide.answers = {Answer::Retry};
    MessageRequest request;
    request.text = "Do you want to attack?";
    request.buttons = Buttons::YesNo;
    rawHost.Send(net::Question{3, request});
    net.Settle();
    EXPECT_NE(rawHost.heard.received.find(R"({"answer":"No","id":3,"type":"answer"})"),
              std::string::npos)
        << rawHost.heard.received;
}

}  // namespace
}  // namespace qm::test

namespace qm::net {
namespace {

// Derives the joining player's view from one host view in three ways: on their turn, off their
// turn, and with a connection text. The host's view is the same throughout, so each difference
// comes from the arguments.
TEST(JoinedView, TheJoiningPlayerPlaysOnlyTheirTurnAndKeepsToTheirOwnMachine) {
    BoardView host;
    host.lblStatus.caption = "It is Rook's turn.";
    host.cmdDoneSel.visible = true;
    host.chkItems[1].visible = true;
    host.tmrAI.enabled = true;
    host.File.enabled = false;  // the host is in the middle of a move
    const BoardView mine = JoinedView(host, true, "");
    EXPECT_TRUE(mine.cmdMove.enabled && mine.cmdDoneSel.enabled && mine.chkItems[1].enabled);
    // The host's timer is running, but the moves it drives are made at the host, so the joining
    // side's copy must stand still.
    EXPECT_FALSE(mine.tmrAI.enabled);
    EXPECT_TRUE(mine.File.enabled && mine.mnuExit.visible) << "leaving is always possible";
    for (const Control* hostOnly : {&mine.New, &mine.Open, &mine.mnuSave, &mine.mnuSaveAs,
                                    &mine.mnuOptions, &mine.mnuTools}) {
        EXPECT_FALSE(hostOnly->visible);
    }
    EXPECT_EQ(mine.status(), "It is Rook's turn.");

    // Only the turn flag differs from the view above, and it alone switches off every control
    // checked here.
    const BoardView theirs = JoinedView(host, false, "");
    for (const Control* c :
         {&theirs.cmdMove, &theirs.cmdAttack, &theirs.cmdDoneSel, &theirs.cmdSquareDetails,
          &theirs.chkItems[1], &theirs.cmdSeeTerDet[2]}) {
        EXPECT_FALSE(c->enabled);
    }
    EXPECT_TRUE(theirs.mnuHelp.enabled && theirs.mnuItemDetails.enabled)
        << "help is this machine's";

    // The turn flag is true again, yet a text about the connection takes the status line and keeps
    // the move button off, as no input could reach the host.
    const BoardView lost = JoinedView(host, true, "The connection to the host was lost.");
    EXPECT_EQ(lost.status(), "The connection to the host was lost.");
    EXPECT_FALSE(lost.cmdMove.enabled);
}

// Decided by the control's name. Similar names can differ: mnuItemDetails opens here, while
// mnuPeopleDetails goes to the host.
TEST(JoinedView, HelpAndTheAboutWindowOpenOnThisMachine) {
    for (const char* local :
         {"mnuHelp", "mnuGetStarted", "mnuItemDetails", "mnuSummaryTerrain", "mnuAbout"}) {
        EXPECT_TRUE(OpensOnThisMachine(local)) << local;
    }
    for (const char* remote : {"cmdMove", "mnuPeopleDetails", "mnuSave", "mnuExit"}) {
        EXPECT_FALSE(OpensOnThisMachine(remote)) << remote;
    }
}

}  // namespace
}  // namespace qm::net
