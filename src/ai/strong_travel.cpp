/*
 * Finds the cheapest travel costs over one position's terrain. Cost and Moves both read rows from
 * RowFrom, which runs Dijkstra's search once for each walker and start square and keeps the
 * result. The terrain is copied, so kept rows stay right, but the model is only referenced and
 * must outlive the Travel.
 */
#include "ai/strong_travel.h"

#include <functional>
#include <queue>
#include <utility>

namespace qm::strong {
namespace {

// Each gait has four blocks of squares, by boat and side: gait 1 with a boat on side 2 gives block
// 7. The size of rows_ must match this layout.
std::size_t Slot(const Walker& w, Sq from) {
    return ((static_cast<std::size_t>(w.gait) * 2 + (w.boat ? 1 : 0)) * 2 + (w.side == 2 ? 1 : 0)) *
               kSquareCount +
           from;
}

}  // namespace

Walker WalkerOf(const Group& g) {
    return Walker{g.gait, g.boat, g.side == 2 ? std::uint8_t{2} : std::uint8_t{1}};
}

bool MayStand(const Model& m, const Walker& w, std::uint8_t terrain) {
    const TerrainEffect* e = m.Effect(terrain);
    if (e == nullptr || !e->known || e->moveCost == 0) {
        return false;
    }
    return (!e->water || w.boat) && !(w.side == 2 && terrain == kAbbey);
}

Travel::Travel(const Model& m, const Position& p)
    : m_(m), terrain_(p.terrain), rows_(m.gaits.size() * 4 * kSquareCount) {}

const Travel::Row& Travel::RowFrom(const Walker& w, Sq from) const {
    std::unique_ptr<Row>& row = rows_.at(Slot(w, from));
    if (row) {
        return *row;
    }
    row = std::make_unique<Row>();
    Row& cost = *row;
    cost.fill(kNoWay);
    const Gait& gait = m_.gaits.at(w.gait);
    using Entry = std::pair<std::uint16_t, Sq>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    // The start is not checked with MayStand, so a group can leave a square it could not enter.
    cost.at(from) = 0;
    frontier.push({0, from});
    while (!frontier.empty()) {
        const auto [c, s] = frontier.top();
        frontier.pop();
        // A cheaper way was found after this entry was queued.
        if (c != cost.at(s)) {
            continue;
        }
        const Neighbours& n = NeighboursOf(s);
        for (int k = 0; k < n.count; ++k) {
            const Sq t = n.squares.at(static_cast<std::size_t>(k));
            const std::uint8_t terrain = terrain_.at(t);
            if (!MayStand(m_, w, terrain)) {
                continue;
            }
            // Added up as int, so a large sum cannot wrap round and look cheap.
            const int next = c + gait.at(terrain);
            if (next < cost.at(t)) {
                cost.at(t) = static_cast<std::uint16_t>(next);
                frontier.push({cost.at(t), t});
            }
        }
    }
    return cost;
}

std::uint16_t Travel::Cost(const Walker& w, Sq from, Sq to) const {
    return RowFrom(w, from).at(to);
}

int Travel::Moves(const Walker& w, int mobility, Sq from, Sq to) const {
    if (from == to) {
        return 0;
    }
    const std::uint16_t c = Cost(w, from, to);
    if (c == kNoWay || mobility <= 0) {
        return kNoMoves;
    }
    // Rounds up: cost 7 at mobility 3 takes 3 moves.
    return (c + mobility - 1) / mobility;
}

}  // namespace qm::strong
