#include "board_state/board_mode.h"

#include "core/board_captions.h"

namespace qm {

bool MoveUnderWay(const BoardWindow& w) {
    return w.v.cmdMove.caption == kDoneMovingCaption;
}

// Both mode flags at once happen only inside a handler's nested presses;
// the attack is what such a board is in the middle of.
BoardMode ModeBehindDetails(const BoardWindow& w) {
    const GameState& g = w.g;
    if (w.casualty.open) {
        return BoardMode::CasualtyChoice;
    }
    if (g.AttackMode) {
        return g.AttackStarted && g.Attack.AttackerChosen ? BoardMode::ChoosingTarget
                                                          : BoardMode::ChoosingAttacker;
    }
    if (g.SelectingItems) {
        return BoardMode::ChoosingItems;
    }
    if (g.MoveMode) {
        if (!g.StartChosen) {
            return BoardMode::ChoosingStart;
        }
        return g.Move.MoveBlocked ? BoardMode::MoveOver : BoardMode::Stepping;
    }
    if (g.StartChosen || MoveUnderWay(w)) {
        return BoardMode::MoveOver;
    }
    return BoardMode::Idle;
}

BoardMode CurrentMode(const BoardWindow& w) {
    return w.g.DetailsMode ? BoardMode::Details : ModeBehindDetails(w);
}

}  // namespace qm
