#include "ai/turn_driver.h"

#include <gtest/gtest.h>

#include "ai/move_choice.h"
#include "board/board_input.h"
#include "computer_turn_fixture.h"
#include "files/empty_file_system.h"
#include "position_builder.h"
#include "support/fake_ports.h"

namespace qm {
namespace {

using ComputerTurn = test::ComputerTurnTest;

struct AfterTick {
    int step, pathIndex, curX, curY;
    bool highlight;  // shown, over (curX, curY)
    bool timer;
    bool planActive;
};

void ExpectState(const BoardWindow& w, const AfterTick& e, int tick) {
    const ComputerPlan& p = w.plan;
    EXPECT_EQ(p.Step, e.step) << "tick " << tick;
    EXPECT_EQ(p.PathIndex, e.pathIndex) << "tick " << tick;
    EXPECT_EQ(p.CurX, e.curX) << "tick " << tick;
    EXPECT_EQ(p.CurY, e.curY) << "tick " << tick;
    EXPECT_EQ(p.PlanActive, e.planActive) << "tick " << tick;
    EXPECT_EQ(w.v.tmrAI.enabled, e.timer) << "tick " << tick;
    EXPECT_EQ(w.v.shpHighlight.visible, e.highlight) << "tick " << tick;
    if (e.highlight) {
        EXPECT_EQ(w.v.shpHighlight.left, 720 * e.curX - 605) << "tick " << tick;
        EXPECT_EQ(w.v.shpHighlight.top, 960 * e.curY - 855) << "tick " << tick;
    }
}

TEST_F(ComputerTurn, APlanOfThreeStepsTakesOneActionPerTick) {
    const AfterTick ticks[] = {
        {1, 1, 5, 5, false, true, true},  // decided, Move pressed
        {2, 1, 5, 5, true, true, true},   // origin clicked
        {3, 1, 5, 5, true, true, true},   // Done Selecting
        {3, 2, 6, 5, true, true, true},    {3, 3, 7, 5, true, true, true},
        {4, 4, 8, 5, true, true, true},     // last square of the path
        {5, 4, 8, 5, false, false, false},  // Done Moving: the plan ends
    };
    int tick = 0;
    for (const AfterTick& e : ticks) {
        ++tick;
        ASSERT_EQ(TimerTick(w), InputResult::Done) << "tick " << tick;
        ExpectState(w, e, tick);
    }
    EXPECT_EQ(w.plan.Path, (std::vector<std::uint8_t>{kEast, kEast, kEast}));
    EXPECT_EQ(w.plan.PathLength, 3);
    EXPECT_EQ(TimerTick(w), InputResult::Refused) << "the timer stays off after the plan";
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST_F(ComputerTurn, ACasualtyChoiceTakesThreeMoreTicks) {
    for (int tick = 1; tick <= 6; ++tick) {
        ASSERT_EQ(TimerTick(w), InputResult::Done) << "tick " << tick;
    }
    ASSERT_EQ(w.plan.Step, 4);
    // The attack that the last step began cost a character: the choice opens
    // with its boxes unticked.
    w.v.cmdDoneSel.visible = true;
    for (Control& box : w.v.chkItems) {
        box.value = 0;
    }
    const AfterTick ticks[] = {
        {6, 4, 8, 5, false, true, true},    // the casualty noticed, box 1 chosen
        {7, 4, 8, 5, false, true, true},    // box 1 ticked
        {8, 4, 8, 5, false, false, false},  // Done Selecting: the plan ends
    };
    int tick = 6;
    for (const AfterTick& e : ticks) {
        ++tick;
        ASSERT_EQ(TimerTick(w), InputResult::Done) << "tick " << tick;
        ExpectState(w, e, tick);
        if (tick == 7) {
            EXPECT_EQ(w.v.chkItems[1].value, 0) << "not ticked before its own tick";
        }
    }
    EXPECT_EQ(w.plan.ChosenBox, 1);
    EXPECT_EQ(w.v.chkItems[1].value, 1);
}

TEST_F(ComputerTurn, TicksOnAPersonsTurnDoNothing) {
    struct Case {
        bool computer1, computer2;
        std::uint8_t side;
    };
    const Case cases[] = {{false, false, 1}, {false, false, 2}, {false, true, 1}, {true, false, 2}};
    for (const Case& c : cases) {
        w.g.ComputerPlays = {false, c.computer1, c.computer2};
        w.g.CurrentSide = c.side;
        w.v.tmrAI.enabled = true;
        for (int tick = 0; tick < 3; ++tick) {
            EXPECT_EQ(TimerTick(w), InputResult::Done);
        }
        EXPECT_TRUE(w.v.tmrAI.enabled) << c.computer1 << c.computer2 << " side " << int{c.side};
        EXPECT_FALSE(w.plan.PlanActive);
        EXPECT_TRUE(f.dialogs.messages.empty());
    }
}

// With no good move the computer says so, then passes its turn with the
// empty move a person would make: Move, its first square, Done Selecting,
// Done Moving, one action a tick.
TEST_F(ComputerTurn, NoGoodMoveIsFollowedByTheEmptyMove) {
    w.g.Units.at(1).Mobility = 2;  // the boat is out of reach now
    const AfterTick ticks[] = {
        {1, 1, 5, 5, false, true, true},  // "No good move!", Move pressed
        {2, 1, 5, 5, true, true, true},   // its square clicked
        {3, 1, 5, 5, true, true, true},   // Done Selecting
        {4, 1, 5, 5, true, true, true},   // no square to walk to
        {5, 1, 5, 5, false, false, false},
    };
    int tick = 0;
    for (const AfterTick& e : ticks) {
        ++tick;
        ASSERT_EQ(TimerTick(w), InputResult::Done) << "tick " << tick;
        ExpectState(w, e, tick);
    }
    EXPECT_EQ(f.dialogs.MessageTexts(), std::vector<std::string>{"No good move!"});
    EXPECT_EQ(w.g.CurrentSide, 2) << "the turn has passed";
    EXPECT_EQ(w.g.Units.at(1).X, 5);
    EXPECT_EQ(w.v.status(), "It is Darkpaw's turn.");
}

// Answers a message box only after trying to tick the timer from inside it,
// as a window's nested event loop would.
class TickingDialogs : public test::FakeDialogs {
  public:
    explicit TickingDialogs(BoardWindow& w) : w_(w) {}
    Answer ShowMessage(const MessageRequest& request) override {
        ++depth_;
        maxDepth = std::max(maxDepth, depth_);
        if (ticksToTry > 0) {
            --ticksToTry;
            w_.v.tmrAI.enabled = true;
            tickResults.push_back(TimerTick(w_));
            planActiveInside = w_.plan.PlanActive;
        }
        const Answer a = FakeDialogs::ShowMessage(request);
        --depth_;
        return a;
    }
    int ticksToTry = 1;
    int maxDepth = 0;
    bool planActiveInside = true;
    std::vector<InputResult> tickResults;

  private:
    BoardWindow& w_;
    int depth_ = 0;
};

TEST_F(ComputerTurn, ATickInsideAMessageBoxWaitsForItToClose) {
    TickingDialogs dialogs(w);
    w.ports.dialogs = dialogs;
    w.g.Units.at(1).Mobility = 2;  // "No good move!" is the message box
    ASSERT_EQ(TimerTick(w), InputResult::Done);
    EXPECT_EQ(dialogs.tickResults, std::vector<InputResult>{InputResult::Done});
    EXPECT_EQ(dialogs.maxDepth, 1) << "the second decision ran inside the first one's box";
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"No good move!"});
    EXPECT_EQ(w.plan.Step, 2) << "the deferred tick runs once the box has closed";
    EXPECT_FALSE(w.tickPending);
}

TEST_F(ComputerTurn, ATickDuringAnotherEventRunsWhenThatEventEnds) {
    ASSERT_EQ(TimerTick(w), InputResult::Done);  // decides
    ++w.handlerDepth;                            // some other handler is running
    EXPECT_EQ(TimerTick(w), InputResult::Done);
    EXPECT_TRUE(w.tickPending);
    EXPECT_EQ(w.plan.Step, 1) << "nothing of the plan ran inside the other handler";
    --w.handlerDepth;
    PressControl(w, "mnuHelp");  // the next event ends and takes the tick with it
    EXPECT_FALSE(w.tickPending);
    EXPECT_EQ(w.plan.Step, 2);
    EXPECT_EQ(w.v.shpHighlight.left, 720 * 5 - 605);
}

TEST_F(ComputerTurn, OpeningAGameDropsThePlan) {
    ASSERT_EQ(TimerTick(w), InputResult::Done);
    ASSERT_EQ(TimerTick(w), InputResult::Done);
    ASSERT_TRUE(w.plan.PlanActive);
    ASSERT_TRUE(w.v.shpHighlight.visible);
    EmptyFileSystem noGame;
    w.ports.files = noGame;
    f.dialogs.answers.push_back(Answer::Cancel);  // there is no game file to load
    OpenGame(w);
    EXPECT_FALSE(w.plan.PlanActive);
    EXPECT_FALSE(w.v.shpHighlight.visible);
}

TEST_F(ComputerTurn, APlanWithoutStepsClicksOnlyItsOrigin) {
    StartComputerMove(w, 5, 5, {}, 0);
    const AfterTick ticks[] = {
        {2, 1, 5, 5, true, true, true},
        {3, 1, 5, 5, true, true, true},
        {4, 1, 5, 5, true, true, true},
        {5, 1, 5, 5, false, false, false},
    };
    int tick = 0;
    for (const AfterTick& e : ticks) {
        ++tick;
        ASSERT_EQ(TimerTick(w), InputResult::Done);
        ExpectState(w, e, tick);
    }
}

TEST(ClickSquare, PlacesTheHighlightOverTheSquare) {
    struct Case {
        int x, y, left, top;
    };
    const Case cases[] = {{1, 1, 115, 105}, {18, 10, 12355, 8745}, {7, 3, 4435, 2025}};
    for (const Case& c : cases) {
        test::FakeBoard f;
        ClickSquare(f.w, c.x, c.y);
        EXPECT_TRUE(f.w.v.shpHighlight.visible);
        EXPECT_EQ(f.w.v.shpHighlight.left, c.left) << c.x << ", " << c.y;
        EXPECT_EQ(f.w.v.shpHighlight.top, c.top) << c.x << ", " << c.y;
        EXPECT_EQ(f.w.v.shpHighlight.width, 735);
        EXPECT_EQ(f.w.v.shpHighlight.height, 975);
    }
}

TEST(ChooseDeadAnimal, AlwaysTheFirstBox) {
    test::FakeBoard f;
    f.SetUpScenario(1);
    EXPECT_EQ(ChooseDeadAnimal(f.w, 15, 7), 1);
    EXPECT_EQ(ChooseDeadAnimal(f.w, 1, 1), 1);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// The whole of a computer's attack that costs it a character, through the
// real move and attack rules: skipped where those are not built in.
TEST(ComputerAttack, ALostDirectAttackIsAnsweredWithTheFirstBox) {
    test::FakeBoard f;
    BoardWindow& w = f.w;
    test::PositionBuilder b(w.g, 2);
    b.Unit(2, 5, 5, 1, 10, 1);  // the attacker
    b.Unit(2, 17, 9, 1, 1, 1);  // darkpaw keeps a unit after the loss
    b.Unit(1, 6, 5, 1, 1, 2);   // brightpaw on plain: 10 - 8 >= 2
    b.Unit(1, 1, 1, 1, 1, 1);
    w.g.UnitsOnBoard = {0, 2, 2};
    DrawBoard(w.v, w.g);
    w.g.PlayerName = {"", "Brightpaw", "Darkpaw"};
    w.g.ComputerPlays = {false, false, true};
    ASSERT_EQ(PressControl(w, "mnuStrengthClassic"), InputResult::Done);
    w.v.tmrAI.enabled = true;
    f.dialogs.answers.push_back(Answer::Yes);  // to the direct attack
    f.random.Queue(0.9);                       // a roll of 5 loses

    ASSERT_EQ(TimerTick(w), InputResult::Done);
    if (w.v.cmdMove.caption == "&Move") {
        GTEST_SKIP() << "the move rules are not part of this build";
    }
    for (int tick = 2; tick <= 4; ++tick) {
        ASSERT_EQ(TimerTick(w), InputResult::Done) << "tick " << tick;
    }
    ASSERT_EQ(w.plan.Step, 4);
    EXPECT_TRUE(w.v.cmdDoneSel.visible) << w.v.status();
    EXPECT_EQ(w.v.status(), "Select the character which died in the attack.");
    EXPECT_EQ(f.dialogs.MessageTexts(),
              (std::vector<std::string>{
                  "You will have to initiate a direct attack to proceed.  Do you want to attack?",
                  "You will win if you roll a 3 or less, tie if you roll a 4, and lose if you roll "
                  "a 5 and up. Select OK to roll",
                  "You rolled a 5 and lost the attack."}));

    ASSERT_EQ(TimerTick(w), InputResult::Done);  // the choice noticed
    EXPECT_EQ(w.plan.Step, 6);
    EXPECT_EQ(w.v.chkItems[1].value, 0);
    ASSERT_EQ(TimerTick(w), InputResult::Done);  // box 1 ticked
    EXPECT_EQ(w.plan.Step, 7);
    EXPECT_EQ(w.v.chkItems[1].value, 1);
    EXPECT_EQ(w.g.Units.at(1).X, 5) << "nobody dies before Done Selecting";
    ASSERT_EQ(TimerTick(w), InputResult::Done);  // Done Selecting
    EXPECT_EQ(w.plan.Step, 8);
    EXPECT_FALSE(w.plan.PlanActive);
    EXPECT_EQ(w.g.Units.at(1).X, 0) << "the attacker gave up its only character";
    EXPECT_EQ(w.g.CurrentSide, 1);
    EXPECT_FALSE(w.v.shpHighlight.visible);
    EXPECT_FALSE(w.v.cmdDoneSel.visible);
    // Leaving attack mode showed darkpaw's turn once more before passing it,
    // which may have started the timer: its ticks on brightpaw's turn do nothing.
    const std::size_t messages = f.dialogs.messages.size();
    TimerTick(w);
    EXPECT_EQ(w.plan.Step, 8);
    EXPECT_FALSE(w.plan.PlanActive);
    EXPECT_EQ(f.dialogs.messages.size(), messages);
}

}  // namespace
}  // namespace qm
