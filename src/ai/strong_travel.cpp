/*
 * Finds the cheapest ways over the terrain of one position and counts the moves they take. Cost
 * reads a row of costs from one square, and RowFrom fills a missing row through Around, which
 * spreads outward in order of cost and leaves gaits with very dear steps to AroundSlowly; both
 * pass costs on through Relax. Rows are never refilled, so they hold only for the terrain copied
 * at construction, and the Model is kept by reference and must outlive the Travel.
 */
#include "ai/strong_travel.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace qm::strong {
Walker WalkerOf(const Group& g) {
    return Within(Walker{g.gait, g.boat, g.side == 2 ? std::uint8_t{2} : std::uint8_t{1}},
                  g.mobility);
}

// A mobility of 7 becomes 5, which Takes reads as any step; the clamp also keeps `most` inside the
// range SlotOf reserves.
Walker Within(Walker w, int mobility) {
    w.most = static_cast<std::uint8_t>(std::clamp<int>(mobility, 0, kAnyStep));
    return w;
}

bool MayStand(const Model& m, const Walker& w, std::uint8_t terrain) {
    const TerrainEffect* e = m.Effect(terrain);
    // Terrain without a known effect, or with move cost 0, is closed to every walker, whatever its
    // gait lists.
    if (e == nullptr || !e->known || e->moveCost == 0) {
        return false;
    }
    return (!e->water || w.boat) && !(w.side == 2 && terrain == kAbbey);
}

// Four rows for boat and side, times the limits 0 to kAnyStep: the size has to match SlotOf, since
// Cost indexes rows_ unchecked.
Travel::Travel(const Model& m, const Position& p)
    : m_(m), terrain_(p.terrain), rows_(m.gaits.size() * 4 * (kAnyStep + 1) * kSquareCount) {
    for (const Gait& gait : m.gaits) {
        least_.push_back(*std::min_element(gait.begin(), gait.end()));
    }
}

const Travel::Row& Travel::RowFrom(const Walker& w, Sq from) const {
    std::unique_ptr<Row>& row = rows_.at(SlotOf(w, from));
    if (!row) {
        static const std::array<bool, kSquareCount> kOpen{};
        row = std::make_unique<Row>();
        Around(w, from, kOpen, *row);
    }
    return *row;
}

// Lowers the cost of every square next to `s` that the walker may stand
// on and reaches more cheaply through `s`, and hands it to `waits`.
template <class Waits>
void Travel::Relax(const Walker& w, const Gait& gait, Sq s, int c, Row& cost, Waits waits) const {
    const Neighbours& n = NeighboursOf(s);
    for (int k = 0; k < n.count; ++k) {
        const Sq t = n.squares.at(static_cast<std::size_t>(k));
        const std::uint8_t terrain = terrain_.at(t);
        if (!MayStand(m_, w, terrain) || !Takes(w, gait.at(terrain))) {
            continue;
        }
        const int next = c + gait.at(terrain);
        if (next < cost.at(t)) {
            cost.at(t) = static_cast<std::uint16_t>(next);
            waits(t, next);
        }
    }
}

void Travel::Around(const Walker& w, Sq from, const std::array<bool, kSquareCount>& closed,
                    Row& cost) const {
    cost.fill(kNoWay);
    const Gait& gait = m_.gaits.at(w.gait);
    // Steps cost a few units at most: the squares waiting to be passed are
    // kept by their cost, in as many buckets as a step can cost, in turn.
    constexpr int kBuckets = 16;
    // A step of 16 would land back in the bucket being read, 16 costs too early, so 15 is the
    // dearest step that works. From cost 14 a step of 3 goes to bucket 17 % 16 = 1.
    if (*std::max_element(gait.begin(), gait.end()) >= kBuckets) {
        AroundSlowly(w, from, closed, cost);
        return;
    }
    constexpr std::size_t kMostWaiting = 4 * kSquareCount;  // one per way into a square
    std::array<std::array<Sq, kMostWaiting>, kBuckets> bucket;
    std::array<std::size_t, kBuckets> size{};
    std::size_t waiting = 1;
    cost.at(from) = 0;
    bucket[0][size[0]++] = from;
    for (int c = 0; waiting > 0; ++c) {
        const std::size_t b = static_cast<std::size_t>(c % kBuckets);
        for (std::size_t i = 0; i < size[b]; ++i) {
            --waiting;
            const Sq s = bucket[b][i];
            // Entries made stale by a cheaper way are dropped here, and a closed square keeps its
            // cost but leads no further; the start is exempt.
            if (cost.at(s) != c || (s != from && closed.at(s))) {
                continue;
            }
            Relax(w, gait, s, c, cost, [&](Sq t, int next) {
                const std::size_t nb = static_cast<std::size_t>(next % kBuckets);
                if (size[nb] < kMostWaiting) {
                    bucket[nb][size[nb]++] = t;
                    ++waiting;
                }
            });
        }
        size[b] = 0;
    }
}

void Travel::AroundSlowly(const Walker& w, Sq from, const std::array<bool, kSquareCount>& closed,
                          Row& cost) const {
    cost.fill(kNoWay);
    const Gait& gait = m_.gaits.at(w.gait);
    using Entry = std::pair<std::uint16_t, Sq>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    cost.at(from) = 0;
    frontier.push({0, from});
    while (!frontier.empty()) {
        const auto [c, s] = frontier.top();
        frontier.pop();
        if (c != cost.at(s) || (s != from && closed.at(s))) {
            continue;
        }
        Relax(w, gait, s, c, cost, [&](Sq t, int next) {
            frontier.push({static_cast<std::uint16_t>(next), t});
        });
    }
}

const Travel::Row& Travel::AroundKept(const Walker& w, Sq from, std::uint64_t key,
                                      const std::array<bool, kSquareCount>& closed) const {
    // `closed` is not compared: a key used again with other closed squares would return the row of
    // the first.
    std::unique_ptr<Row>& row = around_[(key ^ SlotOf(w, from)) * 1099511628211ull];
    if (!row) {
        row = std::make_unique<Row>();
        Around(w, from, closed, *row);
    }
    return *row;
}

std::uint16_t Travel::CostBy(const Walker& w, Sq from, Sq by, Sq to) const {
    const std::uint16_t there = Cost(w, from, by);
    // A way back costs what the way there does, but for the squares at its
    // ends: each way pays for entering its last square and not its first.
    const std::uint16_t back = Cost(w, to, by);
    const Gait& gait = m_.gaits.at(w.gait);
    // The way back never enters `to`, so whether the walker takes that last step is checked here.
    if (there == kNoWay || back == kNoWay || !Takes(w, gait.at(terrain_.at(to)))) {
        return kNoWay;
    }
    // With `there` 3, `back` 3, a step into `by` of 2 and into `to` of 3, this gives 3 + 3 - 2 + 3
    // = 7.
    return static_cast<std::uint16_t>(there + back - gait.at(terrain_.at(by)) +
                                      gait.at(terrain_.at(to)));
}

int Travel::DearestStep(const Walker& w) const {
    const Gait& gait = m_.gaits.at(w.gait);
    int dearest = 0;
    for (std::size_t t = 0; t < gait.size(); ++t) {
        if (MayStand(m_, w, static_cast<std::uint8_t>(t))) {
            dearest = std::max<int>(dearest, gait.at(t));
        }
    }
    return std::min<int>(dearest, kAnyStep);
}

int Travel::Moves(const Walker& w, int mobility, Sq from, Sq to) const {
    // Asked first because MovesFor gives kNoMoves at mobility 0 even for a cost of 0.
    if (from == to) {
        return 0;
    }
    return MovesFor(Cost(Within(w, mobility), from, to), mobility);
}

}  // namespace qm::strong
