// The strong opponent's turn, tick by tick, through the board's handlers.

#include "ai/strong_turn.h"

#include <gtest/gtest.h>

#include "ai/move_choice.h"
#include "ai/turn_driver.h"
#include "board/board_input.h"
#include "files/empty_file_system.h"
#include "support/board_builder.h"

namespace qm {
namespace {

// Every test starts with side 1 played by the strong computer and side 2 by a person. The timer is
// never left to run by itself: a test enables it and calls Tick() for each timer event, so it can
// look at the board between any two actions of a plan.
class StrongTurn : public ::testing::Test {
  protected:
    void SetUp() override {
        b.w.g.ComputerPlays = {false, true, false};
        ASSERT_EQ(b.Press("mnuStrengthStrong"), InputResult::Done);
        // The reserves stand in far corners with defense 30, so that a test may kill another piece
        // without wiping out its side and ending the game.
        b.Put(14, {"Reserve", "R1", 1, 1, 1, 30}, 1, 10);
        b.Put(15, {"Reserve", "R2", 2, 1, 1, 30}, 18, 10);
    }

    InputResult Tick() { return TimerTick(b.w); }

    // Squares lie 720 apart across and 960 down. For (5, 5) the highlight belongs at left 3600 -
    // 605 = 2995 and top 4800 - 855 = 3945. The tick number only labels a failure.
    void ExpectHighlightOver(Square s, int tick) {
        EXPECT_TRUE(b.w.v.shpHighlight.visible) << "tick " << tick;
        EXPECT_EQ(b.w.v.shpHighlight.left, 720 * s.x - 605) << "tick " << tick;
        EXPECT_EQ(b.w.v.shpHighlight.top, 960 * s.y - 855) << "tick " << tick;
    }

    // Counts any message that offers more than an OK button as a question; plain notices do not
    // matter here.
    bool YesNoAsked() const {
        for (const MessageRequest& m : b.dialogs.messages) {
            if (m.buttons != Buttons::OK) {
                return true;
            }
        }
        return false;
    }

    test::CraftedBoard b;
};

// The plan takes seven ticks: the origin, one for each of the two boxes to untick, Done Selecting,
// one for each of the two steps, and Done Moving. An action more or less in any tick shifts all
// the checks after it.
TEST_F(StrongTurn, AMoveOfPartOfASquareTakesOneActionPerTick) {
    b.Put(1, {"Goes", "G", 1, 3, 2, 2}, 5, 5);
    b.Put(2, {"Stays", "S", 1, 3, 2, 2}, 5, 5);
    b.Place(19, 5, 5);  // a boat, box 3
    StrongAction a;
    a.kind = StrongActionKind::Move;
    a.from = {5, 5};
    a.selection = {1};
    // The plan holds box numbers here but unit entries in `selection`. Boxes count from 1 in the
    // order of the square's pieces: Goes, Stays, the boat.
    a.untick = {2, 3};
    a.path = {{6, 5}, {7, 5}};
    StartStrongPlan(b.w, a);
    b.w.v.tmrAI.enabled = true;
    EXPECT_TRUE(b.w.g.MoveMode) << "the plan begins by pressing Move";
    EXPECT_EQ(b.w.v.cmdMove.caption, "Done &Moving");

    ASSERT_EQ(Tick(), InputResult::Done);
    ExpectHighlightOver({5, 5}, 1);
    EXPECT_TRUE(b.w.g.SelectingItems);
    // One box a tick, and box 1 has to stay ticked throughout, since clicking the origin selects
    // everyone on it.
    for (int box : {2, 3}) {
        ASSERT_EQ(Tick(), InputResult::Done);
        EXPECT_EQ(b.w.v.chkItems.at(static_cast<std::size_t>(box)).value, 0) << "box " << box;
        EXPECT_EQ(b.w.v.chkItems[1].value, 1);
    }
    ASSERT_EQ(Tick(), InputResult::Done);
    EXPECT_EQ(b.w.g.SelectedUnits, (std::vector<std::uint8_t>{1}));
    // Ticks 1 to 4 went to the origin, the two boxes and Done Selecting, so the first step is tick
    // 5.
    int tick = 5;
    for (const Square s : a.path) {
        ASSERT_EQ(Tick(), InputResult::Done);
        ExpectHighlightOver(s, tick++);
        EXPECT_EQ(b.Unit(1).X, s.x);
        EXPECT_TRUE(b.w.v.tmrAI.enabled);
    }
    ASSERT_EQ(Tick(), InputResult::Done);
    EXPECT_EQ(b.w.g.CurrentSide, 2) << "Done Moving passed the turn";
    EXPECT_FALSE(b.w.strong.active);
    EXPECT_FALSE(b.w.v.shpHighlight.visible);
    EXPECT_FALSE(b.w.v.tmrAI.enabled) << "a person plays the other side";
    EXPECT_EQ(b.Unit(2).X, 5) << "who was left out stays";
    EXPECT_EQ(b.Unit(19).X, 5);
    EXPECT_TRUE(b.dialogs.messages.empty());
}

// A casualty is due both to a winner who then rolls a three and to a loser. In either case the
// plan must name the character worth least and leave the boat, which has a box of its own, alone.
TEST_F(StrongTurn, GivesUpItsWeakestCharacterNeverAPiece) {
    struct Case {
        const char* what;
        std::initializer_list<int> faces;
    };
    const Case cases[] = {
        {"won, then the three", {1, 3}},
        {"lost", {5}},
    };
    for (const Case& c : cases) {
        // Each case kills a unit and hands the turn on, so it needs a board of its own; the
        // fixture's board is not used.
        test::CraftedBoard board;
        board.w.g.ComputerPlays = {false, true, false};
        board.Press("mnuStrengthStrong");
        board.Put(14, {"Reserve", "R1", 1, 1, 1, 30}, 1, 10);
        board.Put(15, {"Reserve", "R2", 2, 1, 1, 30}, 18, 10);
        board.Place(19, 5, 5);  // a boat on the attacker's square: box 3
        board.Put(1, {"Strong", "S", 1, 3, 19, 9}, 5, 5);
        board.Put(2, {"Weak", "W", 1, 3, 1, 1}, 5, 5);
        board.Put(3, {"Target", "T", 2, 0, 1, 12}, 6, 5);  // margin 8: 1 to 3 win, 5 loses
        board.QueueFaces(c.faces);
        StrongAction a;
        a.kind = StrongActionKind::Attack;
        a.from = {5, 5};
        a.target = {6, 5};
        StartStrongPlan(board.w, a);
        board.w.v.tmrAI.enabled = true;
        EXPECT_TRUE(board.w.g.AttackMode) << c.what;
        TimerTick(board.w);  // the attacker's square
        TimerTick(board.w);  // the target: the roll
        // The roll alone does not finish the attack. The turn stays with side 1 while the casualty
        // is open, and two more ticks settle it: one ticks the box, the next presses Done
        // Selecting.
        ASSERT_TRUE(board.w.casualty.open) << c.what;
        EXPECT_EQ(board.w.g.CurrentSide, 1) << c.what << ": not before the casualty is named";
        TimerTick(board.w);  // the box
        EXPECT_EQ(board.w.v.chkItems[2].value, 1) << c.what;
        EXPECT_EQ(board.w.v.chkItems[1].value, 0) << c.what;
        EXPECT_EQ(board.w.v.chkItems[3].value, 0) << c.what;
        TimerTick(board.w);  // Done Selecting
        EXPECT_FALSE(board.w.casualty.open) << c.what;
        EXPECT_EQ(board.Unit(2).X, 0) << c.what << ": the weakest died";
        EXPECT_EQ(board.Unit(1).X, 5) << c.what;
        EXPECT_EQ(board.Unit(19).X, 5) << c.what << ": the boat stays";
        EXPECT_EQ(board.w.g.CurrentSide, 2) << c.what;
        EXPECT_FALSE(board.w.strong.active) << c.what;
    }
}

// No computer plays here: the attack is clicked by hand and only the choice of the box is tested.
// The three characters bring 9 + 3 + 3 = 15 against defense 30, hence the warning, and the 5
// loses, which opens the casualty choice.
TEST(StrongCasualty, TheLeastValuableCharacterOfTheBoxes) {
    test::CraftedBoard b;
    b.Put(14, {"Reserve", "R1", 1, 1, 1, 30}, 1, 10);
    b.Put(15, {"Reserve", "R2", 2, 1, 1, 30}, 18, 10);
    b.Put(1, {"Big", "B", 1, 3, 9, 9}, 5, 5);
    b.Put(2, {"Middle", "M", 1, 3, 3, 3}, 5, 5);
    b.Put(3, {"Middle", "N", 1, 3, 3, 3}, 5, 5);  // as little worth as box 2: box 2 first
    b.Place(18, 5, 5);                            // the cart: worth nothing, never chosen
    b.Put(4, {"Target", "T", 2, 0, 1, 30}, 6, 5);
    b.QueueFaces({5});
    b.BeginAttack(5, 5);
    b.dialogs.answers.push_back(Answer::Yes);  // a person goes on despite the warning
    b.Click(6, 5);
    ASSERT_TRUE(b.w.casualty.open);
    EXPECT_EQ(StrongCasualtyBox(b.w), 2);
}

// Unlike the tests that hand over a plan, this one lets the timer find it: 20 against 3 is the
// obvious attack. Tick 1 decides and presses Attack, tick 2 clicks the attacker's square, tick 3
// clicks the target and rolls.
TEST_F(StrongTurn, ADecisionByTheTimerAttacksWithoutAQuestion) {
    b.Put(1, {"Hammer", "H", 1, 3, 20, 5}, 8, 5);
    b.Put(2, {"Prey", "P", 2, 3, 4, 3}, 9, 5);
    // The 1 wins. The second face is not the three that costs a winner a life, so the turn can
    // pass in the same tick as the roll.
    b.QueueFaces({1, 2});
    b.w.v.tmrAI.enabled = true;
    ASSERT_EQ(Tick(), InputResult::Done);
    EXPECT_TRUE(b.w.g.AttackMode) << "the decision pressed Attack";
    EXPECT_FALSE(b.w.v.shpHighlight.visible);
    ASSERT_EQ(Tick(), InputResult::Done);
    ExpectHighlightOver({8, 5}, 2);
    ASSERT_EQ(Tick(), InputResult::Done);
    EXPECT_EQ(b.Unit(2).X, 0);
    EXPECT_EQ(b.w.g.CurrentSide, 2);
    EXPECT_FALSE(b.w.strong.active);
    EXPECT_FALSE(YesNoAsked());
}

// Attack 1 against defense 30 or 40 gives neither side anything to win. The strong opponent then
// spends its turn on a move without steps, and counts it in `passes`, which is indexed by side.
TEST_F(StrongTurn, PassesWithAnEmptyMoveInsteadOfStopping) {
    b.Put(1, {"Wall", "W", 1, 3, 1, 40}, 4, 4);
    b.Put(2, {"Wall", "X", 2, 3, 1, 40}, 15, 8);
    b.w.v.tmrAI.enabled = true;
    for (int tick = 1; tick <= 4; ++tick) {
        // Checked before each tick, this makes four the exact number: the turn may not pass on an
        // earlier one.
        ASSERT_EQ(b.w.g.CurrentSide, 1) << "tick " << tick;
        ASSERT_EQ(Tick(), InputResult::Done) << "tick " << tick;
    }
    EXPECT_EQ(b.w.g.CurrentSide, 2) << "Move, a square, Done Selecting, Done Moving";
    EXPECT_EQ(b.w.strong.passes[1], 1);
    EXPECT_TRUE(b.dialogs.messages.empty()) << "no \"No good move!\"";
}

// What it knows of a side that never comes out: its turns in a row at
// whose start the other side's pieces stood where they stood the turn
// before, counted again from nothing when they move.
TEST_F(StrongTurn, CountsTheTurnsTheOtherSideLeavesItsPiecesWhereTheyStand) {
    b.Put(1, {"Wall", "W", 1, 3, 1, 40}, 4, 4);
    b.Put(2, {"Wall", "X", 2, 3, 1, 40}, 15, 8);
    const auto strongTurn = [&] {
        // The timer goes off when a person's turn begins, so each strong turn has to enable it
        // again. The limit of 50 ticks makes a plan that never ends fail instead of hanging the
        // test. A failed ASSERT leaves only this lambda, not the whole test.
        b.w.v.tmrAI.enabled = true;
        for (int tick = 0; tick < 50 && b.w.g.CurrentSide == 1; ++tick) {
            ASSERT_EQ(Tick(), InputResult::Done);
        }
        ASSERT_EQ(b.w.g.CurrentSide, 2);
    };
    // The person's turn: the empty move, or a step down.
    const auto personsTurn = [&](bool moves) {
        // Read afresh each time, because an earlier call may have moved the piece.
        const Square at{b.Unit(2).X, b.Unit(2).Y};
        b.Press("cmdMove");
        b.Click(at.x, at.y);
        b.Press("cmdDoneSel");
        if (moves) {
            b.Click(at.x, at.y + 1);
        }
        // The same button as at the start, which now means Done Moving and hands the turn back to
        // side 1.
        b.Press("cmdMove");
        ASSERT_EQ(b.w.g.CurrentSide, 1);
    };
    // The first turn has no earlier one to compare with. It records where the other side stands,
    // and the count reaches 1 only after the person's first empty move.
    strongTurn();
    for (int still = 1; still <= 3; ++still) {
        personsTurn(false);
        strongTurn();
        EXPECT_EQ(b.w.strong.stillTurns[1], still);
    }
    // One step from (15, 8) to (15, 9) takes the count from 3 straight to 0, not down by one.
    personsTurn(true);
    strongTurn();
    EXPECT_EQ(b.w.strong.stillTurns[1], 0) << "the other side moved";
}

// The same deadlock as in the passing test above, but the classic opponent announces it with a
// message and makes its empty move through its own plan, so the strong opponent's count of passes
// stays at 0.
TEST_F(StrongTurn, TheClassicOpponentStaysAsItWasWhenTheMenuSaysClassic) {
    b.Put(1, {"Wall", "W", 1, 3, 1, 40}, 4, 4);
    b.Put(2, {"Wall", "X", 2, 3, 1, 40}, 15, 8);
    ASSERT_EQ(b.Press("mnuStrengthClassic"), InputResult::Done);
    b.w.v.tmrAI.enabled = true;
    ASSERT_EQ(Tick(), InputResult::Done);
    EXPECT_EQ(b.dialogs.MessageTexts(), (std::vector<std::string>{kNoGoodMove}));
    EXPECT_TRUE(b.w.plan.PlanActive) << "the classic opponent's own empty move";
    EXPECT_EQ(b.w.strong.passes[1], 0);
}

TEST_F(StrongTurn, APlanUnderWayFinishesAsItBeganWhateverTheMenuSays) {
    b.Put(1, {"Wall", "W", 1, 3, 1, 40}, 4, 4);
    b.Put(2, {"Wall", "X", 2, 3, 1, 40}, 15, 8);
    b.w.v.tmrAI.enabled = true;
    ASSERT_EQ(Tick(), InputResult::Done);  // the strong decision: an empty move
    // The change comes after the first of the four ticks of an empty move. The other three must
    // still belong to the strong plan; had the classic opponent taken over, its message would show
    // up below.
    ASSERT_EQ(b.Press("mnuStrengthClassic"), InputResult::Done);
    for (int tick = 2; tick <= 4; ++tick) {
        ASSERT_EQ(Tick(), InputResult::Done) << "tick " << tick;
    }
    EXPECT_EQ(b.w.g.CurrentSide, 2);
    EXPECT_TRUE(b.dialogs.messages.empty());
}

// A change of strength while a computer side waits for its turn, with no
// plan under way, wakes it: the next tick decides with the strength chosen.
TEST_F(StrongTurn, AChangeOfStrengthWakesAWaitingComputer) {
    b.Put(1, {"Wall", "W", 1, 3, 1, 40}, 4, 4);
    b.Put(2, {"Wall", "X", 2, 3, 1, 40}, 15, 8);
    struct Case {
        const char* entry;
        bool classicPlan, strongPlan;
    };
    const Case cases[] = {{"mnuStrengthClassic", true, false}, {"mnuStrengthStrong", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The round before leaves a plan under way, and a plan under way is finished first.
        // Dropping it and stopping the timer makes sure that only the menu entry can have started
        // the timer again.
        DropComputerPlan(b.w);
        b.w.v.tmrAI.enabled = false;
        ASSERT_EQ(b.Press(c.entry), InputResult::Done);
        EXPECT_TRUE(b.w.v.tmrAI.enabled);
        ASSERT_EQ(Tick(), InputResult::Done);
        EXPECT_EQ(b.w.plan.PlanActive, c.classicPlan);
        EXPECT_EQ(b.w.strong.active, c.strongPlan);
    }
    // With no computer side the same menu entry must leave the timer off, or it would start to
    // play for a person.
    b.w.g.ComputerPlays = {false, false, false};
    b.w.v.tmrAI.enabled = false;
    ASSERT_EQ(b.Press("mnuStrengthStrong"), InputResult::Done);
    EXPECT_FALSE(b.w.v.tmrAI.enabled) << "a person's turn";
}

// Ticks that fall while details are shown are spent without a click, yet the timer stays on. The
// plan keeps its place: once the mode is switched off, the three actions left of the empty move
// finish the turn.
TEST_F(StrongTurn, WaitsWhileDetailsModeIsOn) {
    b.Put(1, {"Wall", "W", 1, 3, 1, 40}, 4, 4);
    b.Put(2, {"Wall", "X", 2, 3, 1, 40}, 15, 8);
    b.w.v.tmrAI.enabled = true;
    ASSERT_EQ(Tick(), InputResult::Done);  // Move pressed
    ASSERT_EQ(b.Press("mnuPeopleDetails"), InputResult::Done);
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(Tick(), InputResult::Done);
        EXPECT_FALSE(b.w.g.StartChosen) << "no square clicked while details are shown";
        EXPECT_TRUE(b.w.v.tmrAI.enabled);
    }
    ASSERT_EQ(b.Press("mnuPeopleDetails"), InputResult::Done);
    for (int tick = 2; tick <= 4; ++tick) {
        ASSERT_EQ(Tick(), InputResult::Done);
    }
    EXPECT_EQ(b.w.g.CurrentSide, 2);
}

TEST_F(StrongTurn, EndsTheTurnWhenTheBoardDoesNotAnswerAsPlanned) {
    b.Put(1, {"Goes", "G", 1, 3, 2, 2}, 5, 5);
    StrongAction a;
    a.kind = StrongActionKind::Move;
    a.from = {5, 5};
    a.selection = {1};
    a.path = {{6, 5}, {7, 5}};
    StartStrongPlan(b.w, a);
    b.w.v.tmrAI.enabled = true;
    // The whole square goes, so there is no box to untick and the second tick is already Done
    // Selecting.
    Tick();                       // the origin
    Tick();                       // Done Selecting
    b.SetTerrain(6, 5, kStream);  // the way is cut: no boat
    // The step to (6, 5) is refused. How many ticks the plan needs to give up is left open, up to
    // the sixth; what counts is that the turn passes with the piece still on its origin.
    for (int tick = 3; tick <= 6 && b.w.g.CurrentSide == 1; ++tick) {
        ASSERT_EQ(Tick(), InputResult::Done) << "tick " << tick;
    }
    EXPECT_EQ(b.w.g.CurrentSide, 2) << "the turn was handed on";
    EXPECT_EQ(b.Unit(1).X, 5);
    EXPECT_FALSE(b.w.strong.active);
    EXPECT_FALSE(YesNoAsked());
}

TEST_F(StrongTurn, OpeningAGameForgetsWhatTheLastGameTaughtIt) {
    b.w.strong.sideStrength[2] = ComputerStrength::Strong;
    // Indexed by side, with element 0 unused. Counts this high would permit warned attacks, as 30
    // does in the test below, so the options checked here show whether they were cleared.
    b.w.strong.quietTurns = {0, 45, 45};
    b.w.strong.positionsMade[1] = {1, 2, 3};
    EmptyFileSystem noGame;
    b.w.ports.files = noGame;
    b.dialogs.answers.push_back(Answer::Cancel);  // there is no game file to load
    OpenGame(b.w);
    const StrongOptions o = StrongOptionsFor(b.w);
    EXPECT_EQ(o.boldness, 0.0) << "a new game starts quiet";
    EXPECT_EQ(o.desperation, 0.0);
    EXPECT_TRUE(o.questions.directAttacks) << "nobody has said No to one yet";
    EXPECT_FALSE(o.questions.warnedAttacks);
    EXPECT_TRUE(o.seen.empty());
    EXPECT_EQ(b.w.strong.sideStrength[2], ComputerStrength::Strong) << "the strength stays";
}

// An attack that cannot be won, which it makes to break a long deadlock:
// the warning is the person's to answer.
TEST_F(StrongTurn, AWarnedAttackGoesOnOrStopsAsThePersonSays) {
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        test::CraftedBoard board;
        // Side 2 is a computer's too, but it never acts: the loop below stops ticking as soon as
        // side 1 has handed on the turn.
        board.w.g.ComputerPlays = {false, true, true};
        board.Press("mnuStrengthStrong");
        board.KeepBothSidesAlive();
        board.Put(1, {"Wall", "W", 1, 3, 6, 9}, 8, 5);
        board.Put(2, {"Spare", "S", 1, 3, 1, 1}, 8, 5);
        board.Put(3, {"Rock", "R", 2, 3, 6, 9}, 9, 5);
        board.Redraw();
        board.w.strong.quietTurns[1] = 30;
        ASSERT_TRUE(StrongOptionsFor(board.w).questions.warnedAttacks);
        StrongAction a;
        a.kind = StrongActionKind::Attack;
        a.from = {8, 5};
        a.target = {9, 5};
        a.forecast = ForecastAttack(board.w.g, a.from, a.target);
        ASSERT_EQ(a.forecast.verdict, AttackVerdict::Asks);
        board.dialogs.answers = {answer};
        // Used only after a Yes: 6 + 1 = 7 against 9 loses on a 5, and the plan then gives up
        // Spare, the weaker of the two. After a No nothing is rolled and both stay on column 8.
        board.QueueFaces({5});
        StartStrongPlan(board.w, a);
        board.w.v.tmrAI.enabled = true;
        for (int ticks = 0; board.w.g.CurrentSide == 1 && ticks < 20; ++ticks) {
            TimerTick(board.w);
        }
        const bool yes = answer == Answer::Yes;
        EXPECT_EQ(board.w.g.CurrentSide, 2) << "the turn was handed on";
        EXPECT_EQ(board.Unit(2).X, yes ? 0 : 8) << "the weakest gives up its life";
        EXPECT_EQ(board.Unit(1).X, 8);
        // The options are those of the side whose turn it is, so side 1 is put back on turn to see
        // what it remembers of the answer.
        board.w.g.CurrentSide = 1;
        EXPECT_EQ(StrongOptionsFor(board.w).questions.warnedAttacks, yes)
            << "once told No, it asks no more";
    }
}

}  // namespace
}  // namespace qm
