#pragma once

#include "board_state/board_window.h"

namespace qm {

constexpr const char* kSelectCasualty = "Select the character which died in the attack.";

// Offers the entries of the attacker's square (AttackFromX, AttackFromY) for
// the one that died. False, and nothing opened, when none of them is a
// character that could be ticked.
bool OpenCasualtyChoice(BoardWindow& w);

// "Done &Selecting" while the casualty choice is open.
void ConfirmCasualty(BoardWindow& w);

}  // namespace qm
