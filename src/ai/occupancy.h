#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace qm {

// Any roster entry stands on (x, y): own, enemy or a boat or cart.
bool IsOccupied(const GameState& g, int x, int y);

// A unit of the other side than `side` stands on (x, y); boats and carts
// belong to no side and never count.
bool IsEnemyAt(const GameState& g, int x, int y, std::uint8_t side);

}  // namespace qm
