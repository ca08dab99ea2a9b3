/*
 * Runs attack mode on the board: the button switches it on and off, and square clicks pick an
 * attacker and then a target. A click is first recorded by TakeSquare, then checked against who
 * stands on the square, and only then accepted as attacker or handed to ResolveAttack. Progress
 * between clicks lives in GameState: AttackStarted says that a first square was taken,
 * AttackerChosen that it was accepted. The ending that ResolveAttack returns decides whether the
 * mode stays on, closes, or waits for a casualty to be named.
 */
#include "rules/attack_mode.h"

#include <cstdlib>

#include "core/board_captions.h"
#include "rules/casualty_choice.h"
#include "rules/turn_flow.h"

namespace qm {
namespace {

constexpr const char* kChooseAttacker =
    "You are currently in attack mode\nSelect the attacker(s)'s square.";
constexpr const char* kAttackInDetails =
    "You are currently in attack mode.\nTo resume moving press CTRL+D or select &Details from "
    "the &Details menu.";
constexpr const char* kChooseTarget = "Select the square you would like to attack.";
constexpr const char* kNotAdjacent = "You can only attack a square adjacent to your square.";
constexpr const char* kNotYourself = "You can not attack yourself.";
constexpr const char* kNoOne = "There is no one in the square you selected.";
constexpr const char* kInanimateAttacker = "Inanimate things can not attack another thing.";
constexpr const char* kInanimateTarget = "You can not attack an inanimate thing.";

void AttackModeOff(BoardWindow& w) {
    GameState& g = w.g;
    // AttackerChosen is not cleared here; TakeSquare resets it when the next attack starts.
    g.AttackStarted = false;
    g.AttackMode = false;
    w.v.cmdAttack.caption = kAttackCaption;
    w.v.cmdAttack.enabled = true;
    w.v.cmdMove.enabled = true;
    w.v.File.enabled = true;
    g.DetailsMode = false;
    w.v.mnuPeopleDetails.checked = false;
    ShowTurn(w, false);
    // Callers that want the caption restored must set this flag before they switch the mode off.
    if (g.RestoreMoveCaption) {
        w.v.cmdMove.caption = kMoveCaption;
    }
}

void AttackModeOn(BoardWindow& w) {
    GameState& g = w.g;
    g.AttackMode = true;
    w.v.cmdAttack.caption = kRetreatCaption;
    SetStatus(w, g.DetailsMode ? kAttackInDetails : kChooseAttacker);
    w.v.cmdMove.enabled = false;
    w.v.File.enabled = false;
    g.MoveMode = false;
}

// After a refused target, the next click must again be measured from the attacker's square, not
// from the refused one.
void BackToAttacker(GameState& g) {
    g.AttackAtX = g.Attack.AttackerX;
    g.AttackAtY = g.Attack.AttackerY;
}

// Records the click; false when the target is refused outright.
bool TakeSquare(BoardWindow& w, int x, int y) {
    GameState& g = w.g;
    if (!g.AttackStarted) {
        g.AttackStarted = true;
        // The square is only a candidate until AttackSquareClick has found someone there who can
        // attack.
        g.Attack.AttackerChosen = false;
        g.AttackFromX = g.AttackAtX = g.Attack.AttackerX = static_cast<std::uint8_t>(x);
        g.AttackFromY = g.AttackAtY = g.Attack.AttackerY = static_cast<std::uint8_t>(y);
        return true;
    }
    // Steps are counted along rows and columns: from (4, 4), the square (5, 4) is at distance 1
    // and allowed, while the diagonal (5, 5) is at 2 and refused.
    const int distance = std::abs(x - g.AttackAtX) + std::abs(y - g.AttackAtY);
    if (distance > 1) {
        SetStatus(w, kNotAdjacent);
        return false;
    }
    if (distance == 0) {
        SetStatus(w, kNotYourself);
        return false;
    }
    g.AttackAtX = static_cast<std::uint8_t>(x);
    g.AttackAtY = static_cast<std::uint8_t>(y);
    return true;
}

// Attack mode ends and, for an attack begun with the Attack button, the turn
// passes; a move that ran into the attack goes on instead.
void EndAttack(BoardWindow& w, bool direct, bool finished) {
    if (finished) {
        w.g.RestoreMoveCaption = true;
    }
    // This is a toggle, so attack mode must still be on here; otherwise the call would start it.
    cmdAttack_Click(w);
    if (finished) {
        RecountUnits(w);
    }
    ShowTurn(w, !direct);
}

void ActOnEnding(BoardWindow& w, bool direct, AttackEnding ending) {
    switch (ending) {
        // The mode stays on and the attacker stays chosen, so the next click names another target.
        case AttackEnding::Waiting:
            break;
        case AttackEnding::Burned:
            EndAttack(w, direct, false);
            break;
        case AttackEnding::Finished:
            EndAttack(w, direct, true);
            break;
        case AttackEnding::Casualty:
            // An armed boat alone on its square has nobody to give up.
            if (!OpenCasualtyChoice(w)) {
                // Passing false for direct hands over the turn even when a move ran into the
                // attack, just as ConfirmCasualty does after a named casualty.
                EndAttack(w, false, true);
            }
            break;
    }
}

}  // namespace

void cmdAttack_Click(BoardWindow& w) {
    if (!w.g.AttackGuard) {
        w.g.AttackGuard = true;
    }
    if (w.g.AttackMode) {
        AttackModeOff(w);
    } else {
        AttackModeOn(w);
    }
}

void AttackSquareClick(BoardWindow& w, bool direct, int x, int y, AttackResult& result) {
    GameState& g = w.g;
    if (!TakeSquare(w, x, y)) {
        return;
    }
    const std::uint8_t t = g.TerrainAt(g.AttackAtX, g.AttackAtY);
    // An empty building can still be attacked.
    const bool building = g.Attack.AttackerChosen && (t == kFortress || t == kAbbey);
    const SquareOccupants here = LocationOfPeople(g, g.AttackAtX, g.AttackAtY);
    g.Attack.SquareUnitCount = here.count;
    // An empty target keeps the attacker and waits for another target, whereas an empty first
    // square starts the choice over.
    if (here.count == 0 && !building) {
        SetStatus(w, kNoOne);
        if (g.Attack.AttackerChosen) {
            BackToAttacker(g);
        } else {
            g.AttackStarted = false;
        }
        return;
    }
    g.Attack.SquareSums = SumUnits(g, here.entries);
    // A sum of 0 means that nobody here can fight. Buildings are exempt as targets, since they may
    // stand empty or hold only things.
    if (g.Attack.SquareSums.Attack == 0 && !building) {
        if (!g.Attack.AttackerChosen) {
            SetStatus(w, kInanimateAttacker);
            g.AttackStarted = false;
        } else {
            SetStatus(w, kInanimateTarget);
            BackToAttacker(g);
        }
        return;
    }
    if (!g.Attack.AttackerChosen) {
        g.Attack.AttackerChosen = true;
        // The attacker's strength must be taken now, because the target's click overwrites
        // SquareSums.
        AcceptAttacker(g, direct);
        SetStatus(w, kChooseTarget);
        return;
    }
    ActOnEnding(w, direct, ResolveAttack(w, direct, result));
}

}  // namespace qm
