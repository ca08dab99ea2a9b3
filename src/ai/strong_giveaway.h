#pragma once

#include <vector>

#include "ai/strong_model.h"
#include "ai/strong_outcomes.h"

namespace qm::strong {

// Whether an action of ours that may cost a character, whose ways to turn
// out are `outcomes`, leaves every character we have in one group that the
// other side could then attack winning at least as often as losing, and
// more often than any attack it has in `before`. A character given away in
// a lock is a lure; one that opens our last group to such an attack stakes
// the game on it, against a player who attacks what he can beat.
bool StakesTheGame(const Model& m, const Position& before, const std::vector<Outcome>& outcomes);

}  // namespace qm::strong
