#pragma once

#include "board_state/board_window.h"
#include "rules/combat.h"

namespace qm {

// The Attack/Retreat button.
void cmdAttack_Click(BoardWindow& w);

// One square click in attack mode: the attacker's square first, then the
// target. A direct attack is one a move ran into. `result` is written only
// where the attack gives one.
void AttackSquareClick(BoardWindow& w, bool direct, int x, int y, AttackResult& result);

}  // namespace qm
