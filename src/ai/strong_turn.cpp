#include "ai/strong_turn.h"

#include "ai/hunter_opponent.h"
#include "ai/move_choice.h"
#include "ai/strong_boldness.h"
#include "ai/strong_model.h"
#include "ai/turn_driver.h"
#include "board_state/board_mode.h"
#include "rules/attack_mode.h"
#include "rules/item_boxes.h"
#include "rules/move_mode.h"
#include "rules/movement.h"

namespace qm {
namespace {

using Kind = StrongStep::Kind;

constexpr int kMaxRecoverySteps = 24;
constexpr std::size_t kPositionsRemembered = 12;

bool Idle(const BoardWindow& w) {
    return ModeBehindDetails(w) == BoardMode::Idle;
}

std::vector<StrongStep> StepsOf(const StrongAction& a) {
    std::vector<StrongStep> steps;
    if (a.kind == StrongActionKind::Attack) {
        steps.push_back({Kind::ClickAttacker, a.from, 0});
        steps.push_back({Kind::ClickTarget, a.target, 0});
        return steps;
    }
    steps.push_back({Kind::ClickOrigin, a.from, 0});
    for (int box : a.untick) {
        steps.push_back({Kind::UntickBox, a.from, box});
    }
    steps.push_back({Kind::ConfirmItems, a.from, 0});
    for (const Square s : a.path) {
        steps.push_back({Kind::ClickPath, s, 0});
    }
    if (a.kind == StrongActionKind::DirectAttack && !steps.empty()) {
        steps.back().kind = Kind::ClickDirect;
    }
    steps.push_back({Kind::DoneMoving, a.from, 0});
    return steps;
}

void EndPlan(BoardWindow& w) {
    w.strong.active = false;
    w.strong.steps.clear();
    w.strong.next = 0;
    w.strong.recovering = false;
    w.v.shpHighlight.visible = false;
}

void PlanCasualty(BoardWindow& w) {
    const int box = StrongCasualtyBox(w);
    w.strong.steps.push_back({Kind::TickCasualty, {}, box});
    w.strong.steps.push_back({Kind::ConfirmCasualty, {}, 0});
}

// The casualty boxes go on the plan once the attack asks for them.
void AfterAttack(BoardWindow& w) {
    if (!w.casualty.open) {
        EndPlan(w);
        return;
    }
    PlanCasualty(w);
}

// Whatever the answer and the roll, the move ends with Done Moving, or with
// the casualty choice, which ends it too. A roll ends the move, so a move
// still open there was declined.
void AfterDirectAttack(BoardWindow& w) {
    if (!w.casualty.open) {
        if (w.g.MoveMode && !w.g.Move.MoveBlocked) {
            w.strong.directDeclined.at(w.strong.side) = true;
        }
        return;
    }
    StrongOpponent& s = w.strong;
    s.steps.resize(s.next);
    PlanCasualty(w);
}

bool Usable(const Control& c) {
    return c.visible && c.enabled;
}

// Carries out one step; false when the board did not answer as planned.
bool Perform(BoardWindow& w, const StrongStep& s) {
    GameState& g = w.g;
    switch (s.kind) {
        case Kind::ClickOrigin:
            ClickSquare(w, s.square.x, s.square.y);
            return g.SelectingItems && g.SelectionSquare == s.square;
        case Kind::UntickBox: {
            if (!Usable(ItemBox(w, s.box))) {
                return false;
            }
            chkItems_Click(w, s.box, false);
            return true;
        }
        case Kind::ConfirmItems:
            cmdDoneSel_Click(w);
            return g.MoveMode && !g.SelectingItems;
        case Kind::ClickPath:
            ClickSquare(w, s.square.x, s.square.y);
            return g.Move.CurrentX == s.square.x && g.Move.CurrentY == s.square.y;
        case Kind::DoneMoving:
            w.v.shpHighlight.visible = false;
            cmdMove_Click(w);
            EndPlan(w);
            return true;
        case Kind::ClickAttacker:
            ClickSquare(w, s.square.x, s.square.y);
            return g.AttackMode && g.Attack.AttackerChosen;
        case Kind::ClickDirect:
            ClickSquare(w, s.square.x, s.square.y);
            AfterDirectAttack(w);
            return true;
        case Kind::ClickTarget:
            ClickSquare(w, s.square.x, s.square.y);
            if (g.AttackMode && !w.casualty.open) {
                // Refused or declined: nothing was decided.
                w.strong.warningDeclined.at(w.strong.side) |= w.strong.warns;
                return false;
            }
            AfterAttack(w);
            return true;
        case Kind::TickCasualty: {
            if (s.box < 1 || !Usable(ItemBox(w, s.box))) {
                return false;
            }
            chkItems_Click(w, s.box, true);
            return true;
        }
        case Kind::ConfirmCasualty:
            cmdDoneSel_Click(w);
            if (w.casualty.open) {
                return false;
            }
            EndPlan(w);
            return true;
    }
    return false;
}

void TickOnly(BoardWindow& w, int keep) {
    for (int k = 1; k <= kItemBoxes; ++k) {
        if (Usable(ItemBox(w, k))) {
            chkItems_Click(w, k, k == keep);
        }
    }
}

void TickAll(BoardWindow& w) {
    for (int k = 1; k <= kItemBoxes; ++k) {
        if (Usable(ItemBox(w, k))) {
            chkItems_Click(w, k, true);
        }
    }
}

// A start square when the move still waits for one; otherwise the Move
// button: the empty move started, or Done Moving once it can be pressed.
void EndMove(BoardWindow& w) {
    const GameState& g = w.g;
    if (MoveUnderWay(w) && !w.v.cmdMove.enabled && g.MoveMode) {
        if (const auto s = FirstStartSquare(g)) {
            ClickSquare(w, s->x, s->y);
            return;
        }
    }
    cmdMove_Click(w);
}

// One action towards the end of the turn, read from what the board shows:
// whatever went wrong, the turn is handed on and the game never waits.
void Recover(BoardWindow& w) {
    switch (ModeBehindDetails(w)) {
        case BoardMode::CasualtyChoice: {
            const int box = StrongCasualtyBox(w);
            if (box > 0 && ItemBox(w, box).value != 1) {
                TickOnly(w, box);
            } else {
                cmdDoneSel_Click(w);
            }
            return;
        }
        case BoardMode::ChoosingAttacker:
        case BoardMode::ChoosingTarget:
            cmdAttack_Click(w);  // before the attack is decided: retreat, then pass
            return;
        case BoardMode::ChoosingItems:
            if (w.v.cmdDoneSel.visible) {
                TickAll(w);
                cmdDoneSel_Click(w);
                return;
            }
            break;
        default:
            break;
    }
    EndMove(w);
}

// Counts the side's turns in a row in which the board lost no unit.
void NoteQuietTurn(BoardWindow& w) {
    StrongOpponent& s = w.strong;
    const int units = w.g.UnitsOnBoard[1] + w.g.UnitsOnBoard[2];
    if (units != s.unitsSeen.at(s.side)) {
        s.unitsSeen.at(s.side) = units;
        s.quietTurns.at(s.side) = 0;
    } else {
        ++s.quietTurns.at(s.side);
    }
}

// Counts the side's turns in a row at whose start the other side's
// characters stood where they stood at the start of its turn before.
void NoteStillTurn(BoardWindow& w) {
    StrongOpponent& s = w.strong;
    StrongOpponent::Placement seen{};
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = w.g.Units.at(static_cast<std::size_t>(u));
        if (unit.Side != 0 && unit.Side != s.side) {
            seen.at(static_cast<std::size_t>(u)) = {unit.X, unit.Y};
        }
    }
    if (seen != s.othersSeen.at(s.side)) {
        s.othersSeen.at(s.side) = seen;
        s.stillTurns.at(s.side) = 0;
    } else {
        ++s.stillTurns.at(s.side);
    }
}

void StartTurn(BoardWindow& w) {
    StrongOpponent& s = w.strong;
    s.side = w.g.CurrentSide;
    s.recovering = false;
    s.recoverySteps = 0;
    s.next = 0;
    if (!Idle(w)) {
        s.active = true;
        s.recovering = true;  // something is under way: finish it first
        Recover(w);
        return;
    }
    NoteQuietTurn(w);
    NoteStillTurn(w);
    std::optional<StrongChoice> choice;
    if (StrengthOfSide(w, s.side) == ComputerStrength::Hunter) {
        if (auto a = ChooseHunterAction(w.g)) {
            choice = StrongChoice{};
            choice->action = *a;
        }
    } else {
        choice = ChooseStrongAction(w.g, StrongOptionsFor(w));
    }
    if (!choice) {
        Message(w, kNoGoodMove);
        return;
    }
    std::vector<std::uint64_t>& made = s.positionsMade.at(s.side);
    made.push_back(choice->after);
    if (made.size() > kPositionsRemembered) {
        made.erase(made.begin());
    }
    StartStrongPlan(w, choice->action);
}

void NextStep(BoardWindow& w) {
    StrongOpponent& s = w.strong;
    if (s.recovering || s.next >= s.steps.size()) {
        s.recovering = true;
        if (++s.recoverySteps > kMaxRecoverySteps) {
            EndPlan(w);  // the board takes no action at all; nothing more to try
            return;
        }
        Recover(w);
        return;
    }
    const StrongStep step = s.steps.at(s.next++);
    if (!Perform(w, step) && s.active) {
        s.recovering = true;
    }
}

}  // namespace

bool StrongPlaysNow(const BoardWindow& w) {
    // The hunter plays its turns the same way.
    return w.strong.active || StrengthOfSide(w, w.g.CurrentSide) != ComputerStrength::Classic;
}

void StartStrongPlan(BoardWindow& w, const StrongAction& a) {
    StrongOpponent& s = w.strong;
    s.side = w.g.CurrentSide;
    s.steps = StepsOf(a);
    s.next = 0;
    s.recovering = false;
    s.recoverySteps = 0;
    s.active = true;
    s.warns = a.kind == StrongActionKind::Attack && a.forecast.verdict == AttackVerdict::Asks;
    if (a.kind == StrongActionKind::Pass) {
        ++s.passes.at(s.side);
    }
    if (a.kind == StrongActionKind::Attack) {
        cmdAttack_Click(w);
        s.recovering = !w.g.AttackMode;
    } else {
        cmdMove_Click(w);
        s.recovering = !w.g.MoveMode;
    }
}

StrongOptions StrongOptionsFor(const BoardWindow& w) {
    StrongOptions o;
    const std::uint8_t side = w.g.CurrentSide == 2 ? 2 : 1;
    o.boldness = BoldnessAfter(w.strong.quietTurns.at(side));
    o.stillness = BoldnessAfter(w.strong.stillTurns.at(side));
    o.desperation = DesperationAfter(w.strong.quietTurns.at(side));
    o.questions.directAttacks = !w.strong.directDeclined.at(side);
    o.questions.warnedAttacks = o.desperation > 0 && !w.strong.warningDeclined.at(side);
    o.seen = w.strong.positionsMade.at(side);
    return o;
}

int StrongCasualtyBox(BoardWindow& w) {
    int chosen = 0;
    double least = 0;
    const std::vector<std::uint8_t>& entries = w.casualty.entries;
    for (int k = 1; k <= static_cast<int>(entries.size()) && k <= kItemBoxes; ++k) {
        const UnitRecord& unit = w.g.Units.at(entries.at(static_cast<std::size_t>(k - 1)));
        if (!unit.IsCharacter() || !Usable(ItemBox(w, k))) {
            continue;
        }
        const double value = strong::UnitValue(unit);
        if (chosen == 0 || value < least) {
            chosen = k;
            least = value;
        }
    }
    return chosen;
}

void StrongTimerTick(BoardWindow& w) {
    w.v.tmrAI.enabled = false;
    if (w.g.DetailsMode) {
        // Clicks would only show square details: wait until the person is
        // back at the game.
        w.v.tmrAI.enabled = true;
        return;
    }
    StrongOpponent& s = w.strong;
    if (s.active && s.side != w.g.CurrentSide) {
        EndPlan(w);  // that turn is over: whoever plays now takes the next tick
        w.v.tmrAI.enabled = true;
        return;
    }
    if (!s.active) {
        StartTurn(w);
    } else {
        NextStep(w);
    }
    if (s.active && s.side == w.g.CurrentSide) {
        w.v.tmrAI.enabled = true;
    } else if (s.active) {
        EndPlan(w);
    }
}

void DropStrongPlan(BoardWindow& w) {
    EndPlan(w);
}

void ForgetStrongGame(BoardWindow& w) {
    EndPlan(w);
    const auto strengths = w.strong.sideStrength;
    w.strong = StrongOpponent{};
    w.strong.sideStrength = strengths;
}

}  // namespace qm
