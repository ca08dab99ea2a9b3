#include "ai/strong_lock.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "ai/strong_plans.h"

namespace qm::strong {
namespace {

// The most attack units `side` can bring to one square: its four strongest
// characters, and every boat and cart that might stand with them.
int StrongestStack(const Model& m, const Position& p, std::uint8_t side) {
    std::vector<int> characters;
    int carried = 0;
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitInfo& unit = m.units.at(static_cast<std::size_t>(u));
        if (p.at.at(static_cast<std::size_t>(u)) == 0) {
            continue;
        }
        if (unit.side == side) {
            characters.push_back(unit.attack);
        } else if (unit.side == 0) {
            carried += unit.attack;
        }
    }
    std::sort(characters.begin(), characters.end(), std::greater<>());
    characters.resize(std::min<std::size_t>(characters.size(), kStack));
    int sum = carried;
    for (int a : characters) {
        sum += a;
    }
    return sum;
}

// Whether a boat stands anywhere but with characters of `side`: the other
// side has one, or may walk onto it, and then goes over water too.
bool BoatAbout(const Model& m, const Position& p, const Groups& gs, std::uint8_t side) {
    for (int u = 1; u <= kRosterSize; ++u) {
        const Sq at = p.at.at(static_cast<std::size_t>(u));
        if (at == 0 || !m.units.at(static_cast<std::size_t>(u)).boat) {
            continue;
        }
        const Group* g = gs.At(at);
        if (g == nullptr || g->side != side) {
            return true;
        }
    }
    return false;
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
    if (!e->directAttackable) {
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

}  // namespace

bool NeverWins(const Model& m, const Position& p, const Groups& gs, std::uint8_t side) {
    const std::uint8_t other = side == 1 ? 2 : 1;
    const int attack = StrongestStack(m, p, side);
    const bool sails = BoatAbout(m, p, gs, side);
    for (int j = 0; j < gs.count; ++j) {
        const Group& target = gs.list.at(static_cast<std::size_t>(j));
        if (target.side != other || target.characters == 0) {
            continue;
        }
        // Every square the group may come to, however many moves it takes,
        // through the other groups as if they were not there.
        std::array<bool, kSquareCount> seen{};
        std::vector<Sq> open = {target.square};
        seen.at(target.square) = true;
        while (!open.empty()) {
            const Sq q = open.back();
            open.pop_back();
            if (WinnableOn(m, p, q, attack, target.characterDefense, target.attack > 0)) {
                return false;
            }
            const Neighbours& n = NeighboursOf(q);
            for (int k = 0; k < n.count; ++k) {
                const Sq next = n.squares.at(static_cast<std::size_t>(k));
                const std::uint8_t code = p.terrain.at(next);
                const TerrainEffect* e = m.Effect(code);
                if (seen.at(next) || e == nullptr || !e->known || (e->water && !sails) ||
                    (code == kAbbey && other == 2)) {
                    continue;
                }
                seen.at(next) = true;
                open.push_back(next);
            }
        }
    }
    return true;
}

}  // namespace qm::strong
