#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ai/strong_model.h"

namespace qm::strong {

// Mobility units needed to get somewhere, over terrain alone: units in the
// way are left out, since they move before the group gets there.
constexpr std::uint16_t kUnreachable = 0xFFFF;
using CostMap = std::array<std::uint16_t, kSquareCount>;

// Whether a group of `side`, with or without a boat, may stand on the square.
bool Passable(const Model& m, const Position& p, std::uint8_t side, bool boat, Sq s);

// The cheapest cost from `origin` to every square.
CostMap CostsFrom(const Model& m, const Position& p, std::uint8_t side, bool boat, Sq origin);

// The cheapest cost from every square to some square next to `target`.
CostMap CostsToNextTo(const Model& m, const Position& p, std::uint8_t side, bool boat, Sq target);

// The maps one decision needs, made once for the enemy's squares as they
// stand: our way to each of them, and their way out to anywhere. Actions
// only ever remove the enemy's groups, so these squares stay the same.
class ReachMaps {
  public:
    ReachMaps(const Model& m, const Position& p);

    // Our cost to come next to the enemy's square `target`.
    std::uint16_t OursToNextTo(Sq target, bool boat, Sq from) const;
    // The enemy's cost from its square `origin` to come next to `target`.
    std::uint16_t TheirsToNextTo(Sq origin, bool boat, Sq target) const;
    // The enemy's cost from `origin` to step into `target` itself.
    std::uint16_t TheirsInto(Sq origin, bool boat, Sq target) const;
    // The cost for a group of `side` from `origin` to `target`, over the
    // terrain as it stood when the maps were made.
    std::uint16_t Between(std::uint8_t side, bool boat, Sq origin, Sq target) const;

  private:
    const CostMap& From(std::uint8_t side, bool boat, Sq origin) const;
    int Slot(Sq s) const { return slot_.at(s); }

    const Model& m_;
    Position p_;
    std::array<std::int8_t, kSquareCount> slot_{};
    std::vector<std::array<CostMap, 2>> ours_;  // per slot, without and with a boat
    // Made when first asked for: per side, boat and origin.
    mutable std::vector<std::unique_ptr<CostMap>> from_;
};

}  // namespace qm::strong
