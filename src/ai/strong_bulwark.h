#pragma once

#include <cstdint>

#include "ai/strong_model.h"

namespace qm::strong {

// What an attack down from the highest ground on the board adds.
int HighGroundBonus(const Model& m, const Position& p);

// Whether `side` keeps a group that no four characters of the other side
// could beat where it stands or anywhere else, with whatever a boat or cart
// of theirs adds and `highGround` (HighGroundBonus): the die never rewards
// a margin of three or less.
bool HoldsAgainstAll(const Model& m, const Position& p, const Groups& gs, std::uint8_t side,
                     int highGround);

// Whether `side` keeps a group that the four strongest characters of the
// other side beat on open ground by less than `margin`.
bool HoldsAgainstMost(const Model& m, const Position& p, const Groups& gs, std::uint8_t side,
                      int margin);

}  // namespace qm::strong
