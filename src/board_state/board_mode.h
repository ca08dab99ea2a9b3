#pragma once

#include "board_state/board_window.h"

namespace qm {

// What the board is waiting for. Details mode lies over any of the others
// and leaves them as they were.
enum class BoardMode {
    Idle,              // no move and no attack under way
    ChoosingStart,     // Move pressed: the square to move from
    ChoosingItems,     // the boxes of the items that move
    Stepping,          // the next square of the move
    MoveOver,          // budget spent or the move ended by a step: only Done Moving is left
    ChoosingAttacker,  // attack mode: the attacker's square
    ChoosingTarget,    // attack mode: the square attacked
    CasualtyChoice,    // the character that died in an attack
    Details,           // square clicks show what stands there
};

BoardMode CurrentMode(const BoardWindow& w);
// The mode that details mode lies over; CurrentMode once details mode is off.
BoardMode ModeBehindDetails(const BoardWindow& w);

// From the press of Move to the press of Done Moving. The Move button's
// caption is the one record of it: no flag stays set for the whole move.
bool MoveUnderWay(const BoardWindow& w);

}  // namespace qm
