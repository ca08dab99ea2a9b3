/*
 * Plays a computer side's classic move as a chain of clicks, one for each timer tick.
 * StartComputerMove stores the route in w.plan, presses Move and starts the timer; from then on
 * tmrAI_Timer hands each tick to ComputerStep, where Act does the current step and names the next.
 * The timer goes off before a step and comes on again after it unless that step was the last. With
 * no plan under way, the tick goes to the strong opponent or to ChooseComputerMove.
 */
#include "ai/turn_driver.h"

#include "ai/move_choice.h"
#include "ai/strong_turn.h"
#include "core/board_view.h"
#include "rules/item_boxes.h"
#include "rules/move_mode.h"
#include "rules/square_input.h"

namespace qm {
namespace {

// Step values of the plan.
constexpr std::uint8_t kClickOrigin = 1;
constexpr std::uint8_t kConfirmItems = 2;
constexpr std::uint8_t kWalk = 3;
constexpr std::uint8_t kFinish = 4;
constexpr std::uint8_t kMoveDone = 5;
constexpr std::uint8_t kTickCasualty = 6;
constexpr std::uint8_t kConfirmCasualty = 7;
constexpr std::uint8_t kCasualtyDone = 8;

bool ComputerToMove(const GameState& g) {
    return (g.CurrentSide == 1 && g.ComputerPlays[1]) || (g.CurrentSide == 2 && g.ComputerPlays[2]);
}

void StepAlong(ComputerPlan& p) {
    // PathIndex counts from 1, so the first step reads Path[0]; at() throws if the index lies
    // outside the path.
    switch (p.Path.at(static_cast<std::size_t>(p.PathIndex - 1))) {
        case kNorth:
            --p.CurY;
            break;
        case kEast:
            ++p.CurX;
            break;
        case kSouth:
            ++p.CurY;
            break;
        case kWest:
            --p.CurX;
            break;
        default:
            break;
    }
}

// Acts for the current Step and gives the next one.
std::uint8_t Act(BoardWindow& w) {
    ComputerPlan& p = w.plan;
    switch (p.Step) {
        case kClickOrigin:
            ClickSquare(w, p.FromX, p.FromY);
            return kConfirmItems;
        case kConfirmItems:
            cmdDoneSel_Click(w);
            return kWalk;
        case kWalk:
            if (p.PathIndex > p.PathLength) {
                return kFinish;  // a plan without steps has nothing to click
            }
            StepAlong(p);
            ClickSquare(w, p.CurX, p.CurY);
            ++p.PathIndex;
            // With PathLength 2, the first click raises PathIndex to 2 and stays in kWalk; the
            // second raises it to 3 and leads to kFinish.
            return p.PathIndex <= p.PathLength ? kWalk : kFinish;
        case kFinish:
            if (w.v.cmdDoneSel.visible) {
                p.ChosenBox = ChooseDeadAnimal(w, p.CurX, p.CurY);
                return kTickCasualty;
            }
            // Cleared before the press: WakeComputer does nothing while a plan is active, so a
            // call made during the press would have no effect.
            p.PlanActive = false;
            cmdMove_Click(w);
            return kMoveDone;
        case kTickCasualty:
            chkItems_Click(w, p.ChosenBox, true);
            return kConfirmCasualty;
        case kConfirmCasualty:
            p.PlanActive = false;
            cmdDoneSel_Click(w);
            return kCasualtyDone;
        default:
            p.PlanActive = false;  // no such step: the plan cannot go on
            return kCasualtyDone;
    }
}

}  // namespace

void tmrAI_Timer(BoardWindow& w) {
    if (!ComputerToMove(w.g)) {
        return;
    }
    // A classic plan under way finishes as it began.
    if (!w.plan.PlanActive && StrongPlaysNow(w)) {
        StrongTimerTick(w);
        return;
    }
    w.v.tmrAI.enabled = false;
    if (w.plan.PlanActive) {
        ComputerStep(w);
    } else {
        ChooseComputerMove(w);
    }
}

void StartComputerMove(BoardWindow& w, std::uint8_t fromX, std::uint8_t fromY,
                       const std::vector<std::uint8_t>& path, std::uint8_t pathLength) {
    ComputerPlan& p = w.plan;
    p.FromX = fromX;
    p.FromY = fromY;
    p.Path = path;
    p.PathLength = pathLength;
    // Extra codes are cut off and missing ones become 0, which keeps each index up to PathLength
    // in range for StepAlong.
    p.Path.resize(pathLength);  // the length given is what will be walked
    p.Step = kClickOrigin;
    p.PathIndex = 1;
    p.PlanActive = true;
    p.CurX = fromX;
    p.CurY = fromY;
    cmdMove_Click(w);
    w.v.tmrAI.enabled = true;
}

void ComputerStep(BoardWindow& w) {
    const std::uint8_t next = Act(w);
    w.plan.Step = next;
    if (next != kMoveDone && next != kCasualtyDone) {
        w.v.tmrAI.enabled = true;
    }
    // Relies on the order of the step values: kTickCasualty and kConfirmCasualty also lie above
    // kMoveDone, so the highlight goes out before a casualty is ticked, while the timer runs on.
    if (next >= kMoveDone) {
        w.v.shpHighlight.visible = false;
    }
}

void ClickSquare(BoardWindow& w, int x, int y) {
    Control& h = w.v.shpHighlight;
    h.left = HighlightLeft(x);
    h.top = HighlightTop(y);
    h.visible = true;
    // The highlight moves even for a square off the board; just the click is held back.
    if (IsBoardSquare(x, y)) {
        lbl_Click(w, x, y);
    }
}

std::uint8_t ChooseDeadAnimal(BoardWindow& w, std::uint8_t x, std::uint8_t y) {
    (void)w;
    (void)x;
    (void)y;
    return 1;
}

void WakeComputer(BoardWindow& w) {
    if (ComputerToMove(w.g) && !w.plan.PlanActive && !w.strong.active) {
        w.v.tmrAI.enabled = true;
    }
}

void DropComputerPlan(BoardWindow& w) {
    w.plan = ComputerPlan{};
    ForgetStrongGame(w);
    w.v.shpHighlight.visible = false;
}

}  // namespace qm
