/*
 * Walks a small crafted board through moves and attacks and checks after each input which mode the
 * board reports. The mode is derived from the window by CurrentMode, and ModeBehindDetails tells
 * what details mode is covering, so that looking at a square can be shown not to disturb a move or
 * an attack. A test lists its inputs as steps; Walk plays them in order on one board, each step
 * starting from where the last one left off.
 */
#include "board_state/board_mode.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/board_builder.h"

namespace qm {
namespace {

using test::CraftedBoard;
using M = BoardMode;

// One input and the two modes expected after it. They differ only while details mode is on; a step
// outside it names the same mode twice.
struct Step {
    const char* what;
    std::function<void(CraftedBoard&)> act;
    BoardMode mode;
    BoardMode behind;  // the mode under details mode
};

// Needs a board on which nothing has been pressed yet. The checks are not fatal, so after a wrong
// step the walk goes on, and later failures may just follow from the first.
void Walk(CraftedBoard& b, const std::vector<Step>& steps) {
    EXPECT_EQ(CurrentMode(b.w), M::Idle) << "after loading";
    for (const Step& s : steps) {
        s.act(b);
        EXPECT_EQ(CurrentMode(b.w), s.mode) << s.what;
        EXPECT_EQ(ModeBehindDetails(b.w), s.behind) << s.what;
    }
}

// Only the pointer is captured, so the name must outlive the walk, as a string literal does.
auto Press(const char* name) {
    return [name](CraftedBoard& b) { b.Press(name); };
}

auto Click(int x, int y) {
    return [x, y](CraftedBoard& b) { b.Click(x, y); };
}

// The hare on (5, 5) has three units of mobility on a plain board.
class BoardModeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        b.KeepBothSidesAlive();
        b.Put(1, {"Hare", "H", 1, 3, 4, 4}, 5, 5);
    }
    CraftedBoard b;
};

TEST_F(BoardModeTest, AMoveGoesFromTheStartSquareToDoneMoving) {
    // The steps to (6, 5), (7, 5) and (8, 5) use up the hare's three units of mobility, so the
    // third ends the stepping without a press. Move both starts and finishes the sequence. Details
    // mode is tried once in the middle and once at the end, and must give back the mode it
    // covered.
    Walk(b, {
                {"Move pressed", Press("cmdMove"), M::ChoosingStart, M::ChoosingStart},
                {"an empty square refused", Click(9, 9), M::ChoosingStart, M::ChoosingStart},
                {"start square", Click(5, 5), M::ChoosingItems, M::ChoosingItems},
                {"details on", Press("cmdSquareDetails"), M::Details, M::ChoosingItems},
                {"details off", Press("cmdSquareDetails"), M::ChoosingItems, M::ChoosingItems},
                {"items confirmed", Press("cmdDoneSel"), M::Stepping, M::Stepping},
                {"first step", Click(6, 5), M::Stepping, M::Stepping},
                {"second step", Click(7, 5), M::Stepping, M::Stepping},
                {"budget spent", Click(8, 5), M::MoveOver, M::MoveOver},
                {"details on at the end", Press("cmdSquareDetails"), M::Details, M::MoveOver},
                {"details off at the end", Press("cmdSquareDetails"), M::MoveOver, M::MoveOver},
                {"Done Moving", Press("cmdMove"), M::Idle, M::Idle},
            });
}

TEST_F(BoardModeTest, AStepThatJoinsOwnUnitsLeavesOnlyDoneMoving) {
    // The mole is on the hare's side and stands on the first square of its way. Joining it ends
    // the move after one step, with mobility left over, and the click on (7, 5) must not take the
    // hare any further.
    b.Put(2, {"Mole", "MO", 1, 3, 4, 4}, 6, 5);
    Walk(b, {
                {"Move pressed", Press("cmdMove"), M::ChoosingStart, M::ChoosingStart},
                {"start square", Click(5, 5), M::ChoosingItems, M::ChoosingItems},
                {"items confirmed", Press("cmdDoneSel"), M::Stepping, M::Stepping},
                {"joins the mole", Click(6, 5), M::MoveOver, M::MoveOver},
                {"a click is ignored", Click(7, 5), M::MoveOver, M::MoveOver},
                {"Done Moving", Press("cmdMove"), M::Idle, M::Idle},
            });
}

TEST_F(BoardModeTest, ALostAttackWaitsForTheCasualty) {
    // The mole shares the hare's square, so the attacking side has two units there when the attack
    // is lost, and the person has to name which one falls.
    b.Put(2, {"Mole", "MO", 1, 3, 4, 4}, 5, 5);
    b.Put(3, {"Stoat", "ST", 2, 3, 4, 2}, 6, 5);
    Walk(b, {
                {"Attack pressed", Press("cmdAttack"), M::ChoosingAttacker, M::ChoosingAttacker},
                {"nobody there", Click(9, 9), M::ChoosingAttacker, M::ChoosingAttacker},
                {"attacker", Click(5, 5), M::ChoosingTarget, M::ChoosingTarget},
                {"not adjacent", Click(8, 5), M::ChoosingTarget, M::ChoosingTarget},
                {"lost",
                 [](CraftedBoard& b) {
                     // The die face must be queued before the click, because the click on the
                     // target settles the fight at once.
                     b.QueueFaces({5});
                     b.Click(6, 5);
                 },
                 M::CasualtyChoice, M::CasualtyChoice},
                {"details on", Press("mnuPeopleDetails"), M::Details, M::CasualtyChoice},
                {"details off", Press("mnuPeopleDetails"), M::CasualtyChoice, M::CasualtyChoice},
                {"casualty named",
                 [](CraftedBoard& b) {
                     // Ticking a box only marks the casualty; Done Selecting confirms it and
                     // brings the board back to idle.
                     b.Tick(1, true);
                     b.Press("cmdDoneSel");
                 },
                 M::Idle, M::Idle},
            });
}

TEST_F(BoardModeTest, RetreatEndsAttackModeWithoutATurn) {
    Walk(b, {
                {"Attack pressed", Press("cmdAttack"), M::ChoosingAttacker, M::ChoosingAttacker},
                {"attacker", Click(5, 5), M::ChoosingTarget, M::ChoosingTarget},
                {"Retreat", Press("cmdAttack"), M::Idle, M::Idle},
            });
    // The Attack button doubles as Retreat once an attack has begun. Calling it off must not pass
    // the turn, so side 1 is still to move.
    EXPECT_EQ(b.w.g.CurrentSide, 1);
}

}  // namespace
}  // namespace qm
