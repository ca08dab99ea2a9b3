// While the computer plays its turn, the person at the board may look but
// not play: what the person tries between the computer's ticks must leave
// the computer's move exactly as it would have been.

#include <gtest/gtest.h>

#include <functional>

#include "ai/computer_turn_fixture.h"

namespace qm {
namespace {

// Lets a test slip the person's input in between the ticks of a whole computer turn. Side 1 is the
// computer's here and side 2 the person's.
class PersonDuringComputerTurn : public test::ComputerTurnTest {
  protected:
    // Ticks until the turn has passed; `between` runs before every tick.
    void PlayComputerTurn(const std::function<void(int)>& between) {
        // The limit of 40 ticks turns a stuck turn into a failed check below instead of an endless
        // loop. A fatal check in here leaves just this helper, so the calling test still runs its
        // own checks afterwards.
        for (int tick = 0; tick < 40 && w.g.CurrentSide == 1 && !w.ended; ++tick) {
            between(tick);
            ASSERT_NE(TimerTick(w), InputResult::Ended);
        }
        ASSERT_EQ(w.g.CurrentSide, 2) << "the computer's turn did not end";
    }
};

// One input the person might try, with the words that name it in a failure.
struct PersonTry {
    const char* what;
    std::function<InputResult(BoardWindow&)> input;
};

// Buttons, check boxes and squares are all tried, because each kind enters the board by a function
// of its own and has to be refused there.
const PersonTry kPlayTries[] = {
    {"press cmdMove", [](BoardWindow& w) { return PressControl(w, "cmdMove"); }},
    {"press cmdAttack", [](BoardWindow& w) { return PressControl(w, "cmdAttack"); }},
    {"press cmdDoneSel", [](BoardWindow& w) { return PressControl(w, "cmdDoneSel"); }},
    {"untick box 1", [](BoardWindow& w) { return SetCheckBox(w, 1, false); }},
    {"tick box 2", [](BoardWindow& w) { return SetCheckBox(w, 2, true); }},
    {"click the computer's square", [](BoardWindow& w) { return ClickSquareInput(w, 5, 5); }},
    {"click the next square", [](BoardWindow& w) { return ClickSquareInput(w, 6, 5); }},
    {"click the person's square", [](BoardWindow& w) { return ClickSquareInput(w, 16, 9); }},
};

TEST_F(PersonDuringComputerTurn, PlayInputsAreRefusedAndTheMoveGoesOnAsPlanned) {
    PlayComputerTurn([&](int tick) {
        // The whole list runs before every tick, so each input meets the turn at each of its
        // stages: before Move is pressed, while units are chosen and between the steps.
        for (const PersonTry& t : kPlayTries) {
            // Fresh copies for each try pin a change on the input that made it, not on the
            // computer's last tick.
            const BoardView before = w.v;
            const GameState state = w.g;
            EXPECT_EQ(t.input(w), InputResult::Refused) << t.what << " before tick " << tick;
            EXPECT_EQ(w.v.status(), before.status()) << t.what;
            EXPECT_EQ(w.v.cmdMove.caption, before.cmdMove.caption) << t.what;
            EXPECT_EQ(w.g.MoveMode, state.MoveMode) << t.what;
            EXPECT_EQ(w.g.AttackMode, state.AttackMode) << t.what;
            EXPECT_EQ(w.g.ClickX, state.ClickX) << t.what;
        }
    });
    // Unit 1 ends three columns on from its origin (5, 5), the same square as in the test below,
    // where the person only looks around.
    EXPECT_EQ(w.g.Units.at(1).X, 8);
    EXPECT_EQ(w.g.Units.at(1).Y, 5);
    EXPECT_EQ(w.v.status(), "It is Darkpaw's turn.");

    // The turn is the person's now: the same inputs play again.
    EXPECT_EQ(PressControl(w, "cmdMove"), InputResult::Done);
    EXPECT_EQ(ClickSquareInput(w, 16, 9), InputResult::Done);
    EXPECT_TRUE(w.v.cmdDoneSel.visible);
    EXPECT_EQ(SetCheckBox(w, 1, false), InputResult::Done);
}

TEST_F(PersonDuringComputerTurn, SquaresMenusAndHelpStayOpen) {
    PlayComputerTurn([&](int tick) {
        // Ticks count from 0, so this runs once, ahead of the third one, with the computer halfway
        // through choosing its units.
        if (tick != 2) {
            return;  // the origin is clicked, Done Selecting is next
        }
        EXPECT_EQ(PressControl(w, "cmdSquareDetails"), InputResult::Done);
        // Details mode has to be on before the click that follows: the same click on (16, 9) is
        // refused as play when it is off.
        EXPECT_TRUE(w.g.DetailsMode);
        EXPECT_EQ(ClickSquareInput(w, 16, 9), InputResult::Done);
        EXPECT_EQ(w.v.lblDetailMore.caption, "Current Items: Unit 2");
        EXPECT_EQ(PressControl(w, "cmdSeeTerDet", 0), InputResult::Done);
        EXPECT_EQ(PressControl(w, "mnuPeopleDetails"), InputResult::Done);
        // The People Details entry leaves the mode that cmdSquareDetails entered, so the
        // computer's next tick finds the board out of details mode.
        EXPECT_FALSE(w.g.DetailsMode);
        EXPECT_EQ(PressControl(w, "mnuHelp"), InputResult::Done);
        EXPECT_EQ(PressControl(w, "mnuSummary"), InputResult::Done);
    });
    EXPECT_EQ(w.g.Units.at(1).X, 8);
    EXPECT_EQ(f.help.pages.size(), 1u);
}

// The same kinds of input that are refused above go through once they carry the computer's origin.
// They come in the order of a real move: Move, the start square, then the boxes.
TEST_F(PersonDuringComputerTurn, TheComputersOwnInputPasses) {
    EXPECT_EQ(PressControl(w, "cmdMove", 0, InputOrigin::Computer), InputResult::Done);
    EXPECT_EQ(ClickSquareInput(w, 5, 5, InputOrigin::Computer), InputResult::Done);
    EXPECT_EQ(SetCheckBox(w, 1, false, InputOrigin::Computer), InputResult::Done);
    EXPECT_EQ(w.v.chkItems.at(1).value, 0);
}

TEST_F(PersonDuringComputerTurn, BothSidesPlayedByPeopleRefuseNothing) {
    // Refusal hangs on who plays the side to move, not on the side's number: side 1 is still to
    // move, but with no side marked for the computer the person's input is taken.
    w.g.ComputerPlays = {false, false, false};
    w.v.tmrAI.enabled = false;
    EXPECT_EQ(PressControl(w, "cmdMove"), InputResult::Done);
    EXPECT_EQ(ClickSquareInput(w, 5, 5), InputResult::Done);
    EXPECT_EQ(SetCheckBox(w, 1, false), InputResult::Done);
}

}  // namespace
}  // namespace qm
