#pragma once

#include <cstdint>

#include "ai/strong_model.h"
#include "ai/strong_travel.h"

namespace qm::strong {

// Boats and carts left alone belong to whoever gets there first. Puts
// into `out` the position with every lone boat and cart that a group of
// `mover` reaches in one move taken off the board: what the other side
// may still count on. False, and `out` untouched, when there is none.
bool WithoutLoneTransportWithin(const Travel& travel, const Position& p, const Groups& gs,
                                std::uint8_t mover, Position& out);

}  // namespace qm::strong
