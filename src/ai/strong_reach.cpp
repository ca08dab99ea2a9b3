/*
 * Works out what it costs a side, with or without a boat, to get from one square to another,
 * counting terrain and leaving units out. One shared search runs either outward from an origin or
 * backward from the squares around a target, so that a single map answers for all starting
 * squares. ReachMaps builds the backward maps for the enemy's groups in its constructor and fills
 * the forward ones when a question first needs them. Both kinds rest on the position copied at
 * construction, so later terrain changes do not show in them.
 */
#include "ai/strong_reach.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace qm::strong {
namespace {

using Entry = std::pair<std::uint16_t, Sq>;
using Frontier = std::priority_queue<Entry, std::vector<Entry>, std::greater<>>;

std::uint16_t EnterCost(const Model& m, const Position& p, std::uint8_t side, bool boat, Sq s) {
    return Passable(m, p, side, boat, s) ? m.effects.at(p.terrain.at(s)).moveCost : kUnreachable;
}

// Dijkstra from the squares already priced in `cost`. Forward, a step costs
// what the square entered costs; backward, what the square left towards
// the start costs.
void Spread(const Model& m, const Position& p, std::uint8_t side, bool boat, bool backward,
            CostMap& cost, Frontier& frontier) {
    while (!frontier.empty()) {
        const auto [c, s] = frontier.top();
        frontier.pop();
        // The queue cannot lower an entry's cost, so a square is pushed again whenever it gets
        // cheaper. An entry that no longer matches `cost` is such a leftover and its square has
        // been handled already.
        if (c != cost.at(s)) {
            continue;
        }
        // Backward, the real walk goes from t into s, so the price is that of entering s. If s is
        // next to the target at cost 0 and its terrain costs 3, then t gets 3, whatever t's own
        // terrain costs.
        const std::uint16_t leave = backward ? EnterCost(m, p, side, boat, s) : 0;
        const Neighbours& n = NeighboursOf(s);
        for (int k = 0; k < n.count; ++k) {
            const Sq t = n.squares.at(static_cast<std::size_t>(k));
            const std::uint16_t step = backward ? leave : EnterCost(m, p, side, boat, t);
            // The backward step is priced by s and says nothing about t, so t has to be tested
            // separately.
            if (step == kUnreachable || (backward && !Passable(m, p, side, boat, t))) {
                continue;
            }
            // Summed as int so that it cannot wrap at 16 bits; a sum that passes the next test is
            // below the sentinel and fits again.
            const int next = c + step;
            if (next < cost.at(t)) {
                cost.at(t) = static_cast<std::uint16_t>(next);
                frontier.push({cost.at(t), t});
            }
        }
    }
}

}  // namespace

bool Passable(const Model& m, const Position& p, std::uint8_t side, bool boat, Sq s) {
    const TerrainEffect* e = m.Effect(p.terrain.at(s));
    if (e == nullptr || !e->known || e->moveCost == 0) {
        return false;
    }
    if (e->water && !boat) {
        return false;
    }
    return !(side == 2 && p.terrain.at(s) == kAbbey);
}

CostMap CostsFrom(const Model& m, const Position& p, std::uint8_t side, bool boat, Sq origin) {
    CostMap cost;
    cost.fill(kUnreachable);
    Frontier frontier;
    // The origin is not tested with Passable: a group gets a way out even from a square it could
    // not enter.
    cost.at(origin) = 0;
    frontier.push({0, origin});
    Spread(m, p, side, boat, false, cost, frontier);
    return cost;
}

CostMap CostsToNextTo(const Model& m, const Position& p, std::uint8_t side, bool boat, Sq target) {
    CostMap cost;
    cost.fill(kUnreachable);
    Frontier frontier;
    const Neighbours& n = NeighboursOf(target);
    for (int k = 0; k < n.count; ++k) {
        const Sq s = n.squares.at(static_cast<std::size_t>(k));
        if (Passable(m, p, side, boat, s)) {
            cost.at(s) = 0;
            frontier.push({0, s});
        }
    }
    Spread(m, p, side, boat, true, cost, frontier);
    return cost;
}

ReachMaps::ReachMaps(const Model& m, const Position& p)
    : m_(m), p_(p), from_(2 * 2 * kSquareCount) {
    slot_.fill(-1);
    const Groups gs = GroupsOf(m, p);
    for (int k = 0; k < gs.count; ++k) {
        const Group& gr = gs.list.at(static_cast<std::size_t>(k));
        // Squares skipped here keep slot -1, for which OursToNextTo answers kUnreachable.
        if (gr.side != m.enemy || gr.characters == 0) {
            continue;
        }
        // Must come before the push_back: the size now is the index the new pair of maps will get.
        slot_.at(gr.square) = static_cast<std::int8_t>(ours_.size());
        ours_.push_back({CostsToNextTo(m, p, m.me, false, gr.square),
                         CostsToNextTo(m, p, m.me, true, gr.square)});
    }
}

const CostMap& ReachMaps::From(std::uint8_t side, bool boat, Sq origin) const {
    // Four blocks of kSquareCount maps: side 2 with a boat and origin 5 lands at 3 * kSquareCount
    // + 5. Other sides share the first two blocks, which is right because Passable tells only side
    // 2 apart.
    const std::size_t k = (static_cast<std::size_t>(side == 2) * 2 + (boat ? 1 : 0)) *
                              static_cast<std::size_t>(kSquareCount) +
                          origin;
    std::unique_ptr<CostMap>& map = from_.at(k);
    if (!map) {
        map = std::make_unique<CostMap>(CostsFrom(m_, p_, side, boat, origin));
    }
    return *map;
}

std::uint16_t ReachMaps::Between(std::uint8_t side, bool boat, Sq origin, Sq target) const {
    return From(side, boat, origin).at(target);
}

std::uint16_t ReachMaps::OursToNextTo(Sq target, bool boat, Sq from) const {
    const int k = Slot(target);
    return k < 0 ? kUnreachable : ours_.at(static_cast<std::size_t>(k)).at(boat ? 1 : 0).at(from);
}

std::uint16_t ReachMaps::TheirsToNextTo(Sq origin, bool boat, Sq target) const {
    const CostMap& cost = From(m_.enemy, boat, origin);
    std::uint16_t best = kUnreachable;
    const Neighbours& n = NeighboursOf(target);
    for (int j = 0; j < n.count; ++j) {
        best = std::min(best, cost.at(n.squares.at(static_cast<std::size_t>(j))));
    }
    return best;
}

std::uint16_t ReachMaps::TheirsInto(Sq origin, bool boat, Sq target) const {
    const std::uint16_t nextTo = TheirsToNextTo(origin, boat, target);
    const TerrainEffect* e = m_.Effect(p_.terrain.at(target));
    // Passable is not used for the last step: it would shut side 2 out of the abbey, which may
    // still be a target here. With neighbours at 4 and 6 and a target costing 2, the answer is 4 +
    // 2 = 6.
    if (nextTo == kUnreachable || e == nullptr || !e->known || (e->water && !boat)) {
        return kUnreachable;
    }
    return static_cast<std::uint16_t>(nextTo + e->moveCost);  // well below the sentinel
}

}  // namespace qm::strong
