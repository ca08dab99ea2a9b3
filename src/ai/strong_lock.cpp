#include "ai/strong_lock.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "ai/strong_plans.h"
#include "ai/strong_travel.h"

namespace qm::strong {
namespace {

using Region = std::array<bool, kSquareCount>;

// Every square a group of `side` standing on `from` may come to, however
// many moves it takes, through the other groups as if they were not there.
Region Reach(const Model& m, const Position& p, Sq from, std::uint8_t side, bool sails) {
    const Walker walker{0, sails, side};
    Region seen{};
    std::vector<Sq> open = {from};
    seen.at(from) = true;
    while (!open.empty()) {
        const Sq q = open.back();
        open.pop_back();
        const Neighbours& n = NeighboursOf(q);
        for (int k = 0; k < n.count; ++k) {
            const Sq next = n.squares.at(static_cast<std::size_t>(k));
            if (!seen.at(next) && MayStand(m, walker, p.terrain.at(next))) {
                seen.at(next) = true;
                open.push_back(next);
            }
        }
    }
    return seen;
}

// Where a group may come to: over water too if it has a boat, if a group
// of its side has one that may fetch it, or if a boat lies alone where it
// can walk onto it.
Region ReachOf(const Model& m, const Position& p, const Groups& gs, const Group& g) {
    bool sails = false;
    for (int j = 0; j < gs.count; ++j) {
        const Group& other = gs.list.at(static_cast<std::size_t>(j));
        sails = sails || (other.side == g.side && other.boat);
    }
    Region land = Reach(m, p, g.square, g.side, sails);
    if (sails) {
        return land;
    }
    for (int j = 0; j < gs.count; ++j) {
        const Group& lone = gs.list.at(static_cast<std::size_t>(j));
        if (lone.characters > 0 || !lone.boat) {
            continue;
        }
        bool beside = land.at(lone.square);
        const Neighbours& n = NeighboursOf(lone.square);
        for (int k = 0; k < n.count && !beside; ++k) {
            beside = land.at(n.squares.at(static_cast<std::size_t>(k)));
        }
        if (beside) {
            return Reach(m, p, g.square, g.side, true);
        }
    }
    return land;
}

// Whether `attack` units can win against a group of `defense` units of its
// characters alone on square `q`, by any kind of attack the terrain allows;
// a group without attack units is attacked only in a building.
bool WinnableOn(const Model& m, const Position& p, Sq q, int attack, int defense, bool armed) {
    const std::uint8_t code = p.terrain.at(q);
    const TerrainEffect* e = m.Effect(code);
    if (e == nullptr || !e->known || (!armed && code != kFortress && code != kAbbey)) {
        return false;
    }
    if (e->attackable && !e->burns && KillChance(attack, defense + e->defenseBonus) > 0) {
        return true;
    }
    if (e->burns) {
        const TerrainEffect* burned = m.Effect(e->burnsTo);
        if (burned != nullptr && KillChance(attack, defense + burned->defenseBonus) > 0) {
            return true;
        }
    }
    // Nobody runs into a square on the water.
    if (!e->directAttackable || e->water) {
        return false;
    }
    const Neighbours& n = NeighboursOf(q);
    for (int k = 0; k < n.count; ++k) {
        const TerrainEffect* from =
            m.Effect(p.terrain.at(n.squares.at(static_cast<std::size_t>(k))));
        const int down = from != nullptr ? from->attackDown : 0;
        if (KillChance(attack + down, defense + e->directDefenseBonus) > 0) {
            return true;
        }
    }
    return false;
}

// What the boats and carts on the board add to a stack at most.
int Carried(const Model& m, const Position& p) {
    int carried = 0;
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitInfo& unit = m.units.at(static_cast<std::size_t>(u));
        if (p.at.at(static_cast<std::size_t>(u)) != 0 && unit.side == 0) {
            carried += unit.attack;
        }
    }
    return carried;
}

}  // namespace

bool NeverWins(const Model& m, const Position& p, const Groups& gs, std::uint8_t side) {
    const std::uint8_t other = side == 1 ? 2 : 1;
    // Where each group of ours may come to, and its characters' attacks.
    std::vector<Region> ours;
    std::vector<std::vector<int>> attacks;
    for (int j = 0; j < gs.count; ++j) {
        const Group& g = gs.list.at(static_cast<std::size_t>(j));
        if (g.side != side || g.characters == 0) {
            continue;
        }
        ours.push_back(ReachOf(m, p, gs, g));
        attacks.emplace_back();
        for (int k = 0; k < g.memberCount; ++k) {
            const UnitInfo& unit = m.units.at(g.members.at(static_cast<std::size_t>(k)));
            if (unit.side == side) {
                attacks.back().push_back(unit.attack);
            }
        }
    }
    const int carried = Carried(m, p);
    for (int j = 0; j < gs.count; ++j) {
        const Group& target = gs.list.at(static_cast<std::size_t>(j));
        if (target.side != other || target.characters == 0) {
            continue;
        }
        const Region theirs = ReachOf(m, p, gs, target);
        for (int q = 0; q < kSquareCount; ++q) {
            if (!theirs.at(static_cast<std::size_t>(q))) {
                continue;
            }
            // The four strongest of ours that may come next to the square.
            std::vector<int> near;
            const Neighbours& n = NeighboursOf(static_cast<Sq>(q));
            for (std::size_t g = 0; g < ours.size(); ++g) {
                bool beside = false;
                for (int k = 0; k < n.count && !beside; ++k) {
                    beside = ours.at(g).at(n.squares.at(static_cast<std::size_t>(k)));
                }
                if (beside) {
                    near.insert(near.end(), attacks.at(g).begin(), attacks.at(g).end());
                }
            }
            std::sort(near.begin(), near.end(), std::greater<>());
            near.resize(std::min<std::size_t>(near.size(), kStack));
            int attack = carried;
            for (int a : near) {
                attack += a;
            }
            if (!near.empty() && WinnableOn(m, p, static_cast<Sq>(q), attack,
                                            target.characterDefense, target.attack > 0)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace qm::strong
