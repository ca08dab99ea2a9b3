/*
 * Works out how many moves a part of a side needs between two squares when its own friends may
 * stand in the way. The constructor notes where the side's characters stand, and Walk starts from
 * the open cost given by Travel, looking for a detour only if a friend blocks a cheapest way.
 * Detours are remembered per walker, size and origin, so an object holds for one arrangement of
 * groups and must not outlive its Travel.
 */
#include "ai/strong_routes.h"

#include <algorithm>
#include <cstdlib>

namespace qm::strong {

// squares_ and spots_ are filled together and share their indices, which Walk relies on.
Routes::Routes(const Travel& travel, const Groups& gs, std::uint8_t side) : travel_(travel) {
    for (int i = 0; i < gs.count; ++i) {
        const Group& g = gs.list.at(static_cast<std::size_t>(i));
        if (g.side == side && g.characters > 0) {
            crowd_.at(g.square) = static_cast<std::uint8_t>(g.characters);
            squares_.push_back(g.square);
            spots_.push_back({static_cast<std::int8_t>(ColumnOf(g.square)),
                              static_cast<std::int8_t>(RowOf(g.square))});
        }
    }
}

std::vector<Sq> Routes::ChangedFrom(const Routes& other) const {
    std::vector<Sq> out;
    for (Sq s : squares_) {
        if (crowd_.at(s) != other.crowd_.at(s)) {
            out.push_back(s);
        }
    }
    // The first loop has dealt with the squares occupied here, so only those that are empty here
    // and occupied in the other are added, and no square comes twice.
    for (Sq s : other.squares_) {
        if (crowd_.at(s) == 0) {
            out.push_back(s);
        }
    }
    return out;
}

// With a stack of four, a friend's square of 2 lets 2 more through but is closed to 3.
bool Routes::Closed(Sq s, int characters) const {
    return crowd_.at(s) + characters > kStack;
}

const Travel::Row& Routes::AroundFrom(const Walker& w, int characters, Sq from) const {
    // Each field has its own bits, so different walkers cannot share a key. Sizes above a full
    // stack are lumped together, as every occupied square is closed to them alike.
    const std::uint32_t key = from | (static_cast<std::uint32_t>(w.gait) << 8) |
                              (w.boat ? 1u << 16 : 0u) | (w.side == 2 ? 1u << 17 : 0u) |
                              (static_cast<std::uint32_t>(std::min(characters, kStack + 1)) << 18) |
                              (static_cast<std::uint32_t>(w.most) << 21);
    for (const auto& [known, row] : around_) {
        if (known == key) {
            return *row;
        }
    }
    {
        std::array<bool, kSquareCount> closed{};
        std::uint64_t named = 1469598103934665603ull;
        for (Sq s : squares_) {
            // The part's own square stays open, since it is standing there already.
            if (s != from && Closed(s, characters)) {
                closed.at(s) = true;
                named = (named ^ s) * 1099511628211ull;
            }
        }
        around_.emplace_back(key, &travel_.AroundKept(w, from, named, closed));
    }
    return *around_.back().second;
}

Leg Routes::Walk(const Walker& w, int mobility, int characters, Sq from, Sq to) const {
    // Staying put costs nothing even for a part without mobility, so this comes before the
    // mobility test.
    if (from == to) {
        return {0, 0, 0};
    }
    const std::uint16_t open = travel_.Cost(w, from, to);
    if (open == kNoWay || mobility <= 0) {
        return {};
    }
    const Leg straight{MovesFor(open, mobility), open, 0};
    // Only a square on a cheapest way can be in it.
    const int least = travel_.LeastStep(w);
    const int fromX = ColumnOf(from);
    const int fromY = RowOf(from);
    const int toX = ColumnOf(to);
    const int toY = RowOf(to);
    bool inTheWay = false;
    for (std::size_t k = 0; k < squares_.size(); ++k) {
        const Sq s = squares_[k];
        const Spot& at = spots_[k];
        // Every step costs the walker `least` at the least.
        const int far = std::abs(at.x - fromX) + std::abs(at.y - fromY) + std::abs(at.x - toX) +
                        std::abs(at.y - toY);
        // With a least step of 2 and an open cost of 12, a friend whose detour is 7 steps is
        // passed over, as it would cost at least 14. The costlier question to Travel comes last.
        if (far * least > open || s == from || s == to || !Closed(s, characters) ||
            travel_.CostBy(w, from, s, to) != open) {
            continue;
        }
        inTheWay = true;
        break;
    }
    if (!inTheWay) {
        return straight;
    }
    // It goes round, or the friend in the way steps aside first.
    const std::uint16_t round = AroundFrom(w, characters, from).at(to);
    const int roundMoves = MovesFor(round, mobility);
    const Leg aside{straight.moves + 1, open, 1};
    // If the straight way takes 2 moves, stepping aside makes it 3: a detour of 3 is still
    // preferred, one of 4 is not.
    return roundMoves <= aside.moves ? Leg{roundMoves, round, 0} : aside;
}

}  // namespace qm::strong
