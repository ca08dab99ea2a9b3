#pragma once

#include <cstdint>
#include <vector>

#include "ai/strong_model.h"
#include "ai/strong_outcomes.h"

namespace qm::strong {

// One attack `side` can make in its next turn, with every way it can turn out.
struct Reply {
    Sq from = 0;    // the square it is rolled from
    Sq target = 0;  // the square attacked
    bool byMove = false;
    int threshold = 0;
    std::vector<Outcome> outcomes;
};

// Every attack `side` can make next turn on a square of the other side's
// characters that it could win, with the exact odds: with the Attack button
// from a square next to it, or by a move of a whole group that walks through
// free squares within its mobility and runs into it, rolled from the square
// before with everyone standing there and the mountain's bonus. Attacks that
// cannot be won, which the warning asks about, are left out, and so is
// burning, which harms nobody. The loser gives up its least valuable
// character.
std::vector<Reply> RepliesOf(const Model& m, const Position& p, const Groups& gs,
                             std::uint8_t side);

// Every square where boats stand alone that a whole group of `side` reaches
// in its next turn: whoever stands on them first carries them off, and a
// boat decides where a group can go. The positions where the group has them
// (and any carts there with them), one per group and square.
std::vector<Position> SeizuresOf(const Model& m, const Position& p, const Groups& gs,
                                 std::uint8_t side);

}  // namespace qm::strong
