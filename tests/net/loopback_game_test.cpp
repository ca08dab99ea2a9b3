// The networked game over a real TCP socket on the loopback address, both
// ends in this process: the same game as at one board window.

#include <filesystem>

#include "files/file_system.h"
#include "net/net_game_fixture.h"
#include "net/posix_network.h"

namespace qm::test {
namespace {

// Bases are built in order, and members only after them. Holding the network in a base listed
// before NetPlayers means it exists when NetPlayers receives it, and outlives it.
struct PosixNetworkHolder {
    net::PosixNetwork net;
};

class LoopbackGame : public ::testing::Test, protected PosixNetworkHolder, protected NetPlayers {
  protected:
    LoopbackGame() : NetPlayers(net) {}
    // Bytes on the loopback are on their way: wait until the views agree.
    void Settle() override {
        // A joining side that is no longer Joined also ends the wait, since the views might then
        // never agree.
        net.Wait([&] { return SameView() || join.state() != net::JoinState::Joined; }, 30000);
    }
};

TEST_F(LoopbackGame, PlaysTheSameGameAsOneBoardWindow) {
    const std::string original = GorseholdGame();
    OpenHostGame("gorsehold.qmk", original);
    StartHosting(2);
    JoinHost();
    ASSERT_EQ(join.state(), net::JoinState::Joined);
    EXPECT_EQ(hostSide.host.PeerAddress(), "127.0.0.1");
    for (const Step& s : GorseholdUntilLastTurn()) {
        SCOPED_TRACE(s.line);
        EXPECT_NE(Play(s), net::InputOutcome::Refused);
        ExpectSameView();
    }
    ASSERT_EQ(CloseWindow(w), InputResult::Ended);
    // The window was closed directly, so the host is told to look at it before the joining side
    // can hear of the end.
    host.AfterEvent();
    net.Wait([&] { return join.state() == net::JoinState::Over; }, 30000);
    EXPECT_EQ(join.end(), net::JoinEnd::HostClosed);

    EXPECT_EQ(ReadBytes(dir.File("gorsehold.qmk")),
              LocalGame("gorsehold.qmk", original).PlayAndClose(GorseholdUntilLastTurn()));
}

// The winner's text is the last thing the host sends before it closes the
// socket: it must get out before the close, on a real socket too.
TEST_F(LoopbackGame, TheEndOfTheGameReachesTheJoiningSide) {
    OpenHostGame("gorsehold.qmk", GorseholdGame());
    StartHosting(2);
    JoinHost();
    ASSERT_EQ(join.state(), net::JoinState::Joined);
    RunAll(GorseholdUntilLastTurn());
    RunAll(GorseholdLastTurn());
    net.Wait([&] { return join.state() == net::JoinState::Over; }, 30000);
    EXPECT_TRUE(w.ended);
    EXPECT_FALSE(host.Hosting());
    EXPECT_FALSE(std::filesystem::exists(dir.File("gorsehold.qmk")))
        << "a finished game's file goes";
    EXPECT_EQ(join.end(), net::JoinEnd::GameOver);
    EXPECT_EQ(join.overText(), w.g.VictoryText[1]);
}

TEST_F(LoopbackGame, TheListenerIsOnTheLoopbackOnlyAndOnlyWhileHosting) {
    OpenHostGame("gorsehold.qmk", GorseholdGame());
    StartHosting(2);
    // The port is kept from before the stop so that the join aims at the place that was listening.
    // The code doesn't matter: with no connection it is never compared.
    const int port = host.Port();
    ASSERT_GT(port, 0);
    host.Stop();
    join.Join("127.0.0.1", port, "K7QM-4TXZ");
    net.Wait([&] { return join.state() == net::JoinState::Over; }, 30000);
    EXPECT_EQ(join.end(), net::JoinEnd::Unreachable) << "nothing listens once hosting stops";
}

TEST_F(LoopbackGame, TheJoiningSideCanUseIPv6Loopback) {
    OpenHostGame("gorsehold.qmk", GorseholdGame());
    std::string reason;
    if (!host.Start({"::1", 0, 2, "test"}, reason)) {
        GTEST_SKIP() << "no IPv6 loopback here: " << reason;
    }
    join.Join("::1", host.Port(), host.Code());
    // Settle returns at once while the state is not Joined, so the connecting has to be waited for
    // first.
    net.Wait([&] { return join.state() != net::JoinState::Connecting; }, 30000);
    Settle();
    EXPECT_EQ(join.state(), net::JoinState::Joined);
    EXPECT_TRUE(SameView());
}

}  // namespace
}  // namespace qm::test
