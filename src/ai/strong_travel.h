#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ai/strong_model.h"

namespace qm::strong {

constexpr std::uint16_t kNoWay = 0xFFFF;
constexpr int kNoMoves = 1000;
// No terrain costs more than this a step: a walker whose steps may cost as
// much takes any step (a flier's own cost is its business).
constexpr std::uint8_t kAnyStep = 5;

// The moves, one a turn, that a way of `cost` takes a group of `mobility`.
constexpr int MovesFor(std::uint16_t cost, int mobility) {
    return cost == kNoWay || mobility <= 0 ? kNoMoves : (cost + mobility - 1) / mobility;
}

// How a group gets about: at which costs, with or without a boat, and for
// which side (the darkpaw side never stands on the abbey).
struct Walker {
    std::uint8_t gait = 0;
    bool boat = false;
    std::uint8_t side = 1;
    // The most one step may cost it: a move never takes a step that costs
    // more than the group's mobility, however many turns it has.
    std::uint8_t most = kAnyStep;
};

// The same walker as far as its mobility lets it step.
Walker Within(Walker w, int mobility);
// Whether the walker may take a step of this cost.
inline bool Takes(const Walker& w, int step) {
    return w.most >= kAnyStep || step <= w.most;
}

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
    std::uint16_t Cost(const Walker& w, Sq from, Sq to) const {
        const std::unique_ptr<Row>& row = rows_[SlotOf(w, from)];
        return row ? (*row)[to] : RowFrom(w, from)[to];
    }
    // The same from `from` to `to` by way of `by`, worked out from the
    // rows of the two ends; kNoWay where there is none.
    std::uint16_t CostBy(const Walker& w, Sq from, Sq by, Sq to) const;
    // What a step costs the walker at least, and at most where it may stand.
    int LeastStep(const Walker& w) const { return least_.at(w.gait); }
    int DearestStep(const Walker& w) const;
    // The moves, one a turn, a group of `mobility` needs for it.
    int Moves(const Walker& w, int mobility, Sq from, Sq to) const;
    std::uint8_t TerrainAt(Sq s) const { return terrain_.at(s); }

    using Row = std::array<std::uint16_t, kSquareCount>;
    // The costs from `from` where the squares marked `closed` may be the
    // last of a way but are never passed, kept for the decision under
    // `key`, which names `closed`.
    const Row& AroundKept(const Walker& w, Sq from, std::uint64_t key,
                          const std::array<bool, kSquareCount>& closed) const;

  private:
    void Around(const Walker& w, Sq from, const std::array<bool, kSquareCount>& closed,
                Row& cost) const;
    static std::size_t SlotOf(const Walker& w, Sq from) {
        return (((static_cast<std::size_t>(w.gait) * 2 + (w.boat ? 1 : 0)) * 2 +
                 (w.side == 2 ? 1 : 0)) *
                    (kAnyStep + 1) +
                std::min(w.most, kAnyStep)) *
                   kSquareCount +
               from;
    }
    void AroundSlowly(const Walker& w, Sq from, const std::array<bool, kSquareCount>& closed,
                      Row& cost) const;
    template <class Waits>
    void Relax(const Walker& w, const Gait& gait, Sq s, int c, Row& cost, Waits waits) const;
    const Row& RowFrom(const Walker& w, Sq from) const;

    const Model& m_;
    std::array<std::uint8_t, kSquareCount> terrain_{};
    std::vector<int> least_;  // per gait
    mutable std::vector<std::unique_ptr<Row>> rows_;
    mutable std::unordered_map<std::uint64_t, std::unique_ptr<Row>> around_;
};

}  // namespace qm::strong
