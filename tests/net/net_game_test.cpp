// Whole games between a host and a joined program over the network in
// memory: the same game as at one board window, the joining player's own
// questions on the joining side, and input for the other side refused.

#include <filesystem>

#include "net/net_game_fixture.h"

namespace qm::test {
namespace {

// Only the address is bound at start-up, so this holds even if the vectors in the other source
// file are built later. Their contents are first read when a test runs.
const std::vector<Step>& kUntilLastTurn = GorseholdUntilLastTurn();
const std::vector<Step>& kLastTurn = GorseholdLastTurn();

// Starts each test with the joining player connected and the first view shown. A test that begins
// here needs no joining steps of its own.
class NetGame : public GorseholdHosted {
  protected:
    void SetUp() override {
        // Hosting has to be under way first, because JoinHost takes the port and the code from the
        // running host.
        GorseholdHosted::SetUp();
        JoinHost();
        ASSERT_EQ(join.state(), net::JoinState::Joined);
    }
};

// Compares twice: the two views after each single step, which pins a difference to the line that
// caused it, and the saved file at the end against the same steps played locally.
TEST_F(NetGame, PlaysTheSameGameAsOneBoardWindow) {
    for (const Step& s : kUntilLastTurn) {
        SCOPED_TRACE(s.line);
        EXPECT_NE(Play(s), net::InputOutcome::Refused);
        ExpectSameView();
    }
    // Closing bypasses Play, so the host is told by hand and the network settled before the
    // joining side can know why the game ended.
    ASSERT_EQ(CloseWindow(w), InputResult::Ended);
    host.AfterEvent();
    net.Settle();
    EXPECT_EQ(join.end(), net::JoinEnd::HostClosed);

    // The local game works on a copy of the same starting bytes in another folder, so neither run
    // can touch the other's file. The match is byte for byte.
    EXPECT_EQ(ReadBytes(dir.File(game)), LocalGame(game, original).PlayAndClose(kUntilLastTurn));
}

// Plays the steps twice. The local run sorts the questions by the player whose step raised them,
// and the networked run must then show those same lists, in order, on each player's own side.
TEST_F(NetGame, EachPlayersQuestionsAreAskedOnTheirOwnMachine) {
    // At one board window, whose action raised which question.
    LocalGame local(game, original);
    const auto& messages = local.fb.dialogs.messages;
    std::vector<std::string> hosts, remotes;
    for (const Step& s : kUntilLastTurn) {
        // Messages only pile up, so the ones a step added start at the old count. With 3 before
        // and 4 after, message 3 belongs to the player of this step.
        const std::size_t before = messages.size();
        PlayLocally(local.fb, {s});
        for (std::size_t k = before; k < messages.size(); ++k) {
            (s.who == Who::Host ? hosts : remotes).push_back(messages[k].text);
        }
    }
    // Both lists must hold something, or the comparisons below could pass without a question ever
    // being asked.
    ASSERT_FALSE(hosts.empty());
    ASSERT_FALSE(remotes.empty());

    RunAll(kUntilLastTurn);
    EXPECT_EQ(hostSide.fb.dialogs.MessageTexts(), hosts);
    std::vector<std::string> asked;
    for (const auto& m : joinSide.asked) {
        asked.push_back(m.text);
    }
    EXPECT_EQ(asked, remotes);
}

// Needs both step lists in this order, since the last turn starts from the position the first list
// leaves. The final input comes from the joining side, yet the end must show on both.
TEST_F(NetGame, TheEndOfTheGameReachesBothPlayers) {
    RunAll(kUntilLastTurn);
    RunAll(kLastTurn);
    EXPECT_TRUE(w.ended);
    // A finished game leaves no file behind, unlike a closed one, whose file is compared in the
    // first test.
    EXPECT_FALSE(std::filesystem::exists(dir.File(game)));
    EXPECT_EQ(join.end(), net::JoinEnd::GameOver);
    EXPECT_EQ(join.overText(), w.g.VictoryText[1]);
    ASSERT_FALSE(joinSide.asked.empty());
    EXPECT_EQ(joinSide.asked.back().text, w.g.VictoryText[1])
        << "Rook's own last action shows the winner's text on Rook's machine";
    ASSERT_FALSE(hostSide.fb.dialogs.messages.empty());
    EXPECT_EQ(hostSide.fb.dialogs.messages.back().text, w.g.VictoryText[1]) << "and on Hazel's";
    EXPECT_FALSE(host.Hosting()) << "nothing listens once the game is over";
}

TEST_F(NetGame, InputForTheOtherSideIsRefused) {
    // Taken before the attempts as a copy of the whole shown board, so any trace a refused input
    // leaves appears as a difference.
    const net::ShownBoard before{w.v, net::MirrorOf(w)};
    const std::string status = w.v.status();
    const std::vector<std::string> attempts = {
        "click 13 10",
        "press cmdMove",
        "press cmdAttack",
        "check 1 1",
        "press cmdSquareDetails",
        "press mnuPeopleDetails",
        "press cmdSeeTerDet 1",
    };
    ASSERT_EQ(w.g.CurrentSide, 1) << "Hazel's turn";
    for (const std::string& line : attempts) {
        EXPECT_EQ(Play({Who::Remote, line}), net::InputOutcome::Refused) << line;
    }
    EXPECT_EQ(w.v.status(), status);
    // The status text alone would not show a mode that was switched on without being announced.
    EXPECT_FALSE(w.g.MoveMode || w.g.AttackMode || w.g.DetailsMode);
    EXPECT_TRUE(net::Empty(net::DiffView(&before, {w.v, net::MirrorOf(w)})))
        << "the board is as it was";
    // Hazel's own move goes on as if nothing had been tried.
    RunAll({kUntilLastTurn.begin(), kUntilLastTurn.begin() + 8});
    // The first eight steps run from the press that starts the move to the press that ends it,
    // which passes the turn from side 1 to side 2.
    EXPECT_EQ(w.g.CurrentSide, 2);
}

// Whatever reaches the files, the settings or the desktop stays with the
// host, even on the joining player's turn.
TEST_F(NetGame, TheJoiningPlayerReachesNoMenuOfTheHosts) {
    // Brings the game to the joining player's turn, so a refusal below comes from the control
    // named and not from whose turn it is.
    RunAll({kUntilLastTurn.begin(), kUntilLastTurn.begin() + 8});
    ASSERT_EQ(w.g.CurrentSide, 2);
    const std::string onDisk = ReadBytes(dir.File(game));
    // Besides menus, the list holds a label that is no button and a name that belongs to no
    // control; all must be refused alike.
    const char* const menus[] = {"mnuSave",
                                 "mnuSaveAs",
                                 "New",
                                 "Open",
                                 "mnuExit",
                                 "mnuQMK",
                                 "mnuSummary",
                                 "mnuDefaultFilepath",
                                 "mnuHelp",
                                 "mnuAbout",
                                 "mnuConvertFile",
                                 "mnuStrengthStrong",
                                 "lblStatus",
                                 "nonsense"};
    for (const char* name : menus) {
        EXPECT_EQ(Play({Who::Remote, std::string("press ") + name}), net::InputOutcome::Refused)
            << name;
    }
    EXPECT_EQ(ReadBytes(dir.File(game)), onDisk);
    EXPECT_TRUE(hostSide.fb.dialogs.messages.empty());
    EXPECT_TRUE(hostSide.fb.help.pages.empty());
    EXPECT_EQ(hostSide.fb.desktop.aboutShown, 0);
    EXPECT_FALSE(w.closed);
    EXPECT_EQ(join.state(), net::JoinState::Joined);
}

TEST_F(NetGame, HostSavesAtTheEndOfEveryTurn) {
    // Seven steps, 0 to 6, stop just short of the press that ends the move; step 7 below is that
    // press.
    RunAll({kUntilLastTurn.begin(), kUntilLastTurn.begin() + 7});
    const std::string midTurn = ReadBytes(dir.File(game));
    EXPECT_EQ(midTurn, original) << "nothing saved in the middle of a move";
    Play(kUntilLastTurn[7]);  // Done Moving
    const std::string saved = ReadBytes(dir.File(game));
    EXPECT_NE(saved, original);
    const std::vector<std::string> lines = FileLines(dir.File(game));
    // Guards the index below: a file cut short fails here instead of being read past its end.
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[3], " 2 ") << "saved with Rook to move";
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// On the joining player's turn the host's person is refused as on a
// computer-played side's turn, also while that player is away, until the
// host takes the side over.
TEST_F(NetGame, TheHostWaitsOnTheOtherPlayersTurn) {
    RunAll({kUntilLastTurn.begin(), kUntilLastTurn.begin() + 8});
    ASSERT_EQ(w.g.CurrentSide, 2);
    // Tries the four kinds of playing input. A braced list is evaluated left to right, so they run
    // in the order written, and the function can be called again once the player has gone.
    auto playing = [&] {
        return std::vector<InputResult>{ClickSquareInput(w, 17, 10), PressControl(w, "cmdMove"),
                                        PressControl(w, "cmdAttack"), SetCheckBox(w, 1, true)};
    };
    const std::vector<InputResult> refused(4, InputResult::Refused);
    EXPECT_EQ(playing(), refused);
    // The first press opens the details mode, the click looks at a square and the second press
    // leaves the mode again, so the later checks start from an ordinary turn.
    EXPECT_EQ(PressControl(w, "cmdSquareDetails"), InputResult::Done) << "looking stays open";
    EXPECT_EQ(ClickSquareInput(w, 17, 10), InputResult::Done);
    EXPECT_EQ(PressControl(w, "cmdSquareDetails"), InputResult::Done);
    // The line is cut and the joining side leaves while it is still side 2's turn, which must not
    // hand that turn to the host by itself.
    net.CutAll();
    join.Leave();
    net.Settle();
    EXPECT_FALSE(host.Connected());
    EXPECT_EQ(playing(), refused) << "the turn waits for the player";
    // The same press that was refused twice above is accepted from here on.
    host.TakeOver();
    EXPECT_EQ(PressControl(w, "cmdMove"), InputResult::Done);
}

}  // namespace
}  // namespace qm::test
