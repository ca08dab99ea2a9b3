#pragma once

#include <vector>

#include "board_state/board_window.h"

namespace qm {

// The squares that a choice under way is about, so that the board can frame
// them: a move's start square from its acceptance until Done Moving, and
// the attacker's square from its acceptance until the attack is decided or,
// after a lost attack, until its casualty is named.
std::vector<Square> ChosenSquares(const BoardWindow& w);

}  // namespace qm
