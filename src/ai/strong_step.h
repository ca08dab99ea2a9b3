#pragma once

#include <cstdint>
#include <vector>

#include "core/game_state.h"

namespace qm {

// How one step of a move into a square would end.
enum class StepVerdict : std::uint8_t {
    Refused,  // the group stays; the move goes on
    Enters,   // the group stands on the square; the move goes on while budget is left
    Joins,    // the group joins its own side there; the move is over
    Attacks,  // an enemy square: the step would ask about a direct attack
};

// The step of `selection` from `from` into `to` at `cost` with `budget` left,
// as TryStep and the abbey rule decide it, for CurrentSide. Reads the game
// only: an enemy square is reported, not asked about.
StepVerdict CheckStep(const GameState& g, const std::vector<std::uint8_t>& selection, Square from,
                      Square to, std::uint8_t cost, std::uint8_t budget);

}  // namespace qm
