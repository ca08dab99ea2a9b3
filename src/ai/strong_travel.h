#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ai/strong_model.h"

namespace qm::strong {

constexpr std::uint16_t kNoWay = 0xFFFF;
constexpr int kNoMoves = 1000;

// How a group gets about: at which costs, with or without a boat, and for
// which side (the darkpaw side never stands on the abbey).
struct Walker {
    std::uint8_t gait = 0;
    bool boat = false;
    std::uint8_t side = 1;
};

Walker WalkerOf(const Group& g);

// Whether a walker may stand on a square of this terrain.
bool MayStand(const Model& m, const Walker& w, std::uint8_t terrain);

// Mobility units between squares over the terrain of one position, units
// left out: they move before the group gets there. Rows are worked out
// when first asked for and kept for the decision.
class Travel {
  public:
    Travel(const Model& m, const Position& p);

    // The cost of the cheapest way from `from` to stand on `to`.
    std::uint16_t Cost(const Walker& w, Sq from, Sq to) const;
    // The moves, one a turn, a group of `mobility` needs for it.
    int Moves(const Walker& w, int mobility, Sq from, Sq to) const;
    std::uint8_t TerrainAt(Sq s) const { return terrain_.at(s); }

  private:
    using Row = std::array<std::uint16_t, kSquareCount>;
    const Row& RowFrom(const Walker& w, Sq from) const;

    const Model& m_;
    std::array<std::uint8_t, kSquareCount> terrain_{};
    mutable std::vector<std::unique_ptr<Row>> rows_;
};

}  // namespace qm::strong
