#pragma once

#include <string>

#include "cli/game_invariants.h"
#include "core/game_state.h"

namespace qm::cli {

// The board in text, one line a row: a square shows its terrain, or the
// side standing there (B brightpaw, D darkpaw, lower case with a boat or
// cart, + for boats and carts alone), its number of characters and its
// terrain; below it every square's sums and codes.
std::string BoardPicture(const GameState& g);

// What changed on the board since `before`: the pieces that moved, the
// ones killed and the squares burned, in roster order.
std::string BoardChanges(const GameSnapshot& before, const GameState& g);

}  // namespace qm::cli
