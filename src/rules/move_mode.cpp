/*
 * Runs a move from the Move button to the end of the turn. StartMove opens it, the first accepted
 * square click offers the occupants as check boxes, Done Selecting fixes SelectedUnits, and
 * further clicks go to DestinationClicked, one step each. TryStep judges a step; CarryOutStep then
 * moves the units, and ActOnStep decides whether the move ends, resumes or waits for another
 * square. The flags MoveMode, StartChosen and SelectingItems in GameState say which stage is
 * current, and g.Move carries the position and remaining budget between clicks.
 */
#include "rules/move_mode.h"

#include <string>

#include "board_state/board_mode.h"
#include "core/board_captions.h"
#include "rules/attack_mode.h"
#include "rules/casualty_choice.h"
#include "rules/item_boxes.h"
#include "rules/movement.h"
#include "rules/turn_flow.h"

namespace qm {
namespace {

constexpr const char* kChooseStart = "Select the square you will be starting your move from.";
constexpr const char* kMoveMode = "You are currently in move mode.";
constexpr const char* kMoveInDetails =
    "You are currently in details mode.\nTo resume moving click on &Details.";
constexpr const char* kChooseItems = "Choose the item(s) you would like to move.";
constexpr const char* kMoveFinished = "Your move is finished. Click Done &Moving.";
constexpr const char* kPickAnother = "Pick another destination.";

void AppendStatus(BoardWindow& w, const std::string& line) {
    SetStatus(w, w.v.status() + "\n" + line);
}

void StartMove(BoardWindow& w) {
    w.g.MoveMode = true;
    w.v.cmdMove.caption = kDoneMovingCaption;
    SetStatus(w, w.g.DetailsMode ? std::string(kMoveInDetails)
                                 : std::string(kMoveMode) + "\n" + kChooseStart);
    w.v.cmdAttack.enabled = false;
    w.v.File.enabled = false;
    // Stays off while the start and the items are being chosen; ConfirmItemChoice turns it on
    // again once a selection is accepted.
    w.v.cmdMove.enabled = false;
    w.v.defaultButton = "cmdDoneSel";
}

void DoneMoving(BoardWindow& w) {
    GameState& g = w.g;
    g.MoveMode = false;
    g.StartChosen = false;
    w.v.cmdMove.caption = kMoveCaption;
    for (int k = 1; k <= kItemBoxes; ++k) {
        ItemBox(w, k).visible = false;
    }
    w.v.cmdAttack.enabled = true;
    w.v.File.enabled = true;
    w.v.cmdMove.enabled = true;
    // Details mode is dropped directly and not through DetailsOff, which would put saved button
    // states over the ones just set.
    g.DetailsMode = false;
    w.v.mnuPeopleDetails.checked = false;
    ShowTurn(w, true);
}

const char* StartRefusalText(StartVerdict verdict) {
    switch (verdict) {
        case StartVerdict::NoOneHere:
            return "There is no one here.";
        case StartVerdict::TransportAlone:
            return "The cart and/or boat can not go on its own.";
        case StartVerdict::OpponentPieces:
            return "You can not move your opponent's pieces.";
        case StartVerdict::Accepted:
            break;
    }
    return "";
}

void StartSquareClicked(BoardWindow& w) {
    GameState& g = w.g;
    MoveSession& m = g.Move;
    m.CurrentX = m.OriginX = g.ClickX;
    m.CurrentY = m.OriginY = g.ClickY;
    m.Budget = 0;
    m.BudgetSet = false;
    m.StepCost = 0;
    // Set early and taken back on a refusal, so the next click is again read as a start square.
    g.StartChosen = true;
    const SquareOccupants here = LocationOfPeople(g, g.ClickX, g.ClickY);
    m.SquareCount = here.count;
    m.LivingCount = here.living;
    const StartVerdict verdict = StartSquareCheck(g, g.ClickX, g.ClickY);
    if (verdict != StartVerdict::Accepted) {
        g.StartChosen = false;
        const std::string text = StartRefusalText(verdict);
        SetStatus(w, verdict == StartVerdict::OpponentPieces ? text : text + "\n" + kChooseStart);
        return;
    }
    SetStatus(w, kChooseItems);
    ShowItemChoices(w, here.entries);
    ShowDoneSelecting(w);
    // Move mode pauses while items are ticked, but StartChosen stays true, so after
    // ConfirmItemChoice the next square click is a destination.
    g.MoveMode = false;
    g.SelectingItems = true;
    FocusItemBox(w, 1);
    g.SelectionSquare = {g.ClickX, g.ClickY};
}

// The old square shows exactly who stayed, the new one adds the arrivals.
void CarryOutStep(BoardWindow& w, Square destination) {
    GameState& g = w.g;
    MoveSession& m = g.Move;
    // Copied first because ApplyStep overwrites CurrentX and CurrentY; the lookup below needs the
    // old square after the units have left it.
    const Square old{m.CurrentX, m.CurrentY};
    ClearSquareText(w.v, old.x, old.y);
    ApplyStep(g, destination, m.StepCost);
    for (std::uint8_t u : g.SelectedUnits) {
        AppendUnitCode(w.v, g, u);
    }
    for (std::uint8_t u : LocationOfPeople(g, old.x, old.y).entries) {
        AppendUnitCode(w.v, g, u);
    }
    SetStatus(w, "You have " + std::to_string(m.Budget) + " mobility units left.");
    if (m.Budget == 0) {
        AppendStatus(w, "Click Done &Moving");
        g.MoveMode = false;
    }
    m.CurrentX = destination.x;
    m.CurrentY = destination.y;
}

// The attack that a declined or refused step left on is undone, and the
// move goes on from where it stood.
void ResumeMove(BoardWindow& w) {
    GameState& g = w.g;
    g.AttackMode = true;
    g.MoveMode = false;
    g.RestoreMoveCaption = true;
    cmdAttack_Click(w);
    g.MoveMode = true;
    cmdMove_Click(w);
    // Set after the two click handlers, since StartMove leaves cmdMove disabled and writes a
    // status of its own.
    w.v.cmdAttack.enabled = false;
    w.v.cmdMove.enabled = true;
    SetStatus(w, StepResultText(StepResult::AttackCanceled));
}

void MoveIsOver(BoardWindow& w, StepResult result) {
    GameState& g = w.g;
    if (result == StepResult::AttackWon && w.casualty.open) {
        // Done Moving cannot be pressed before the casualty is named.
        AppendStatus(w, kSelectCasualty);
    } else {
        AppendStatus(w, kMoveFinished);
    }
    w.v.cmdAttack.enabled = false;
    w.v.cmdAttack.caption = kAttackCaption;
    // Makes MoveSquareClicked ignore further squares as long as cmdMove is enabled, so what
    // remains is to end the move.
    g.Move.MoveBlocked = true;
    if (result == StepResult::AttackLost) {
        SetStatus(w, kSelectCasualty);
    } else if (result == StepResult::AttackWon || result == StepResult::AttackTied) {
        g.MoveMode = true;
        w.v.cmdMove.caption = kDoneMovingCaption;
    }
}

void ActOnStep(BoardWindow& w, StepResult result) {
    switch (result) {
        case StepResult::JoinedOwnUnits:
        case StepResult::AttackWon:
        case StepResult::AttackTied:
        case StepResult::AttackLost:
            MoveIsOver(w, result);
            break;
        case StepResult::AttackCanceled:
            ResumeMove(w);
            AppendStatus(w, kPickAnother);
            break;
        case StepResult::Impossible:
        case StepResult::NotEnoughMobility:
        case StepResult::TooManyCharacters:
        case StepResult::WaterWithoutBoat:
            AppendStatus(w, kPickAnother);
            break;
        case StepResult::Accepted:
        case StepResult::TooManyTransport:
            break;
    }
}

void DestinationClicked(BoardWindow& w) {
    GameState& g = w.g;
    MoveSession& m = g.Move;
    const Square destination{g.ClickX, g.ClickY};
    m.StepCost = 0;
    const SquareOccupants here = LocationOfPeople(g, m.CurrentX, m.CurrentY);
    m.SquareCount = here.count;
    m.LivingCount = here.living;
    m.StepCost = StepCostFor(g, g.SelectedUnits, destination);
    // The budget is summed on the first step alone. With 5 units and a first step costing 2, the
    // second step starts from 3; summing again would give back the 5.
    if (!m.BudgetSet) {
        m.Budget = MoveBudget(g, g.SelectedUnits);
        m.BudgetSet = true;
    }
    const StepResult result =
        TryStep(w, {m.CurrentX, m.CurrentY}, destination, m.StepCost, g.SelectedUnits, m.Budget);
    // A result that enters can still leave the group outside: TryStep lets side 2 through to an
    // abbey that has pieces on it, and a won attack may leave living defenders on the square.
    if (StepEnters(result) && !AbbeyForbids(g, destination) &&
        !DefendersHoldOn(g, result, destination)) {
        CarryOutStep(w, destination);
    }
    // An accepted step keeps the mobility line from CarryOutStep; other results replace it, a join
    // included.
    if (result != StepResult::Accepted) {
        SetStatus(w, StepResultText(result));
    }
    if (result == StepResult::NotEnoughMobility) {
        g.ClickX = m.CurrentX;
        g.ClickY = m.CurrentY;
    }
    ActOnStep(w, result);
}

bool AnyBoxTicked(BoardWindow& w) {
    // Stops at the first hidden box, so the visible boxes have to run from 1 without a gap, as
    // ShowItemChoices lays them out.
    for (int k = 1; k <= kItemBoxes && ItemBox(w, k).visible; ++k) {
        if (ItemBox(w, k).value == 1) {
            return true;
        }
    }
    return false;
}

void ConfirmItemChoice(BoardWindow& w) {
    GameState& g = w.g;
    g.SelectedCount = 0;
    if (!AnyBoxTicked(w)) {
        SetStatus(w, SelectionVerdictText(SelectionVerdict::NoneSelected));
        FocusItemBox(w, 1);
        return;
    }
    const SquareOccupants here = LocationOfPeople(g, g.SelectionSquare.x, g.SelectionSquare.y);
    g.SelectedUnits.clear();
    // Pairs box i with entry i - 1, the order in which ShowItemChoices filled them, so the
    // occupants of SelectionSquare must not change between the two.
    for (int i = 1; i <= here.count && i <= kItemBoxes; ++i) {
        if (ItemBox(w, i).value == 1 && ItemBox(w, i).visible) {
            g.SelectedUnits.push_back(here.entries.at(static_cast<std::size_t>(i - 1)));
            ++g.SelectedCount;
        }
    }
    const SelectionVerdict verdict = SelectionCheck(g, g.SelectedUnits);
    // The boxes and the button stay in place here, so the ticks can be corrected and confirmed
    // again.
    if (verdict != SelectionVerdict::Accepted) {
        SetStatus(w, SelectionVerdictText(verdict));
        return;
    }
    SetStatus(w, "You have " + std::to_string(MoveBudget(g, g.SelectedUnits)) +
                     " mobility units.\nSelect your destination.");
    w.v.cmdDoneSel.visible = false;
    for (int k = 1; k <= kItemBoxes; ++k) {
        ItemBox(w, k).enabled = false;
    }
    w.v.cmdMove.enabled = true;
    g.MoveMode = true;
    g.SelectingItems = false;
}

}  // namespace

void cmdMove_Click(BoardWindow& w) {
    if (MoveUnderWay(w)) {
        DoneMoving(w);
    } else {
        StartMove(w);
    }
}

void MoveSquareClicked(BoardWindow& w) {
    GameState& g = w.g;
    // StartMove disables cmdMove, so a block left over from the last move does not swallow the
    // first click of the next; it is cleared below.
    if (g.Move.MoveBlocked && w.v.cmdMove.enabled) {
        return;
    }
    g.Move.MoveBlocked = false;
    if (!g.StartChosen) {
        StartSquareClicked(w);
    } else {
        DestinationClicked(w);
    }
}

void cmdDoneSel_Click(BoardWindow& w) {
    if (w.g.AttackMode) {
        ConfirmCasualty(w);
    } else {
        ConfirmItemChoice(w);
    }
}

}  // namespace qm
