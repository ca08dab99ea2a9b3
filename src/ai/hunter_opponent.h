#pragma once

#include <optional>

#include "ai/strong_actions.h"
#include "core/game_state.h"

namespace qm {

// A computer opponent for testing the strong one, of a design of its own:
// it looks one action ahead by simple rules. It makes the best attack that
// wins at least two times in five, by the Attack button or by a move into
// the square; else it takes its most valuable group out of reach of an
// attack that would likely win; else it gathers its main force and walks
// it towards the enemy group it beats most easily; else it passes. Never
// offered in the menu: selfplay plays it as the "hunter" strength.
// nullopt only when CurrentSide has no square to move from.
std::optional<StrongAction> ChooseHunterAction(const GameState& g);

}  // namespace qm
