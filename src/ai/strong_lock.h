#pragma once

#include <cstdint>

#include "ai/strong_model.h"

namespace qm::strong {

// Whether no attack of `side` can ever be won against any group of the
// other side, wherever that group may walk or sail to: not with the four
// strongest characters of `side` that may come next to it, not from a
// mountain beside it, not once a building it shelters in has burned. A
// group goes over water where it has a boat, where a group of its side
// with one may fetch it, or where it can walk onto a boat left alone. Only
// splitting its groups up or losing characters of its own can then give
// `side` a chance.
bool NeverWins(const Model& m, const Position& p, const Groups& gs, std::uint8_t side);

}  // namespace qm::strong
