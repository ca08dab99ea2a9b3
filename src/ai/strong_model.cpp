/*
 * Turns a full game state into a compact form for weighing many positions. ModelOf gathers what
 * stays fixed, such as unit strengths, terrain effects and step costs, by putting questions to the
 * real rules on scratch states. PositionOf takes what changes, the units' squares and the terrain,
 * and GroupsOf sums a position up square by square with the model's help. Kill, KillEntry and Burn
 * edit a position in place, so Groups or a Fingerprint taken earlier no longer describe it.
 */
#include "ai/strong_model.h"

#include <algorithm>

#include "rules/combat.h"
#include "rules/movement.h"

namespace qm::strong {
namespace {

// A unit is first a life: the side with none left has lost.
constexpr double kLifeValue = 4.0;
constexpr double kMobilityWeight = 0.5;

TerrainEffect EffectOf(const GameState& g, std::uint8_t code) {
    // The combat rules read the terrain from a square, so ask them about a
    // scratch square that carries the code.
    GameState probe;
    // Only the terrain rules, the fortress name and one square are filled in, so the answers
    // depend on the terrain alone and not on who stands where.
    probe.TerrainRules = g.TerrainRules;
    probe.FortressName = g.FortressName;
    probe.Terrain.at(1, 1) = code;
    const Square s{1, 1};
    const TerrainRule& rule = g.TerrainRules.at(code);
    TerrainEffect e;
    e.known = true;
    e.moveCost = rule.MoveCost;
    e.water = code == kOcean || code == kStream;
    const TerrainModifier mode = TerrainAttackModifier(probe, s, true, false, 0, 0);
    e.attackable = mode.allowed;
    e.defenseBonus = mode.defense;
    const TerrainModifier direct = TerrainAttackModifier(probe, s, true, true, 0, 0);
    e.directAttackable = direct.allowed && rule.DirectAttack;
    e.directDefenseBonus = direct.defense;
    e.attackDown = TerrainAttackModifier(probe, s, false, true, 0, 0).attack;
    // A fortress burns only under this name, and to sand; an abbey burns whatever the name, and to
    // plain.
    if (code == kFortress && g.FortressName == "Duskrock") {
        e.burns = true;
        e.burnsTo = kSand;
    } else if (code == kAbbey) {
        e.burns = true;
        e.burnsTo = kPlain;
    }
    return e;
}

// Step costs as the move rules price them, for a group (`alone` empty) or
// one unit moving alone.
Gait GaitOf(const GameState& g, const std::vector<std::uint8_t>& alone) {
    GameState probe;
    probe.TerrainRules = g.TerrainRules;
    // The units are copied because a unit moving alone is priced by its own record.
    probe.Units = g.Units;
    Gait gait{};
    for (int code = 0; code < kTerrainCount; ++code) {
        probe.Terrain.at(1, 1) = static_cast<std::uint8_t>(code);
        const std::vector<std::uint8_t> group = {1, 2};  // any two entries price as a group
        gait.at(static_cast<std::size_t>(code)) =
            StepCostFor(probe, alone.empty() ? group : alone, Square{1, 1});
    }
    return gait;
}

}  // namespace

// Built once, on the first call, then shared. Indices that are not board squares get an empty
// list, and one beyond the table throws.
const Neighbours& NeighboursOf(Sq s) {
    static const std::array<Neighbours, kSquareCount> kTable = [] {
        std::array<Neighbours, kSquareCount> table{};
        for (int square = 0; square < kSquareCount; ++square) {
            Neighbours& n = table.at(static_cast<std::size_t>(square));
            const int x = ColumnOf(static_cast<Sq>(square));
            const int y = RowOf(static_cast<Sq>(square));
            const int dx[] = {0, 1, 0, -1};
            const int dy[] = {-1, 0, 1, 0};
            for (int k = 0; k < 4 && IsBoardSquare(x, y); ++k) {
                if (IsBoardSquare(x + dx[k], y + dy[k])) {
                    n.squares.at(static_cast<std::size_t>(n.count++)) =
                        SquareIndex(x + dx[k], y + dy[k]);
                }
            }
        }
        return table;
    }();
    return kTable.at(s);
}

// Attack 3, defense 2 and mobility 4 give 4 + 3 + 2 + 2 = 11.
double UnitValue(const UnitRecord& unit) {
    return kLifeValue + unit.Attack + unit.Defense + kMobilityWeight * unit.Mobility;
}

Model ModelOf(const GameState& g) {
    Model m;
    m.me = g.CurrentSide == 2 ? 2 : 1;
    m.enemy = m.me == 1 ? 2 : 1;
    bool counting = true;  // a recount stops at the first boat or cart
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        UnitInfo& info = m.units.at(static_cast<std::size_t>(u));
        // Once a unit with side 0 turns up, this stays false: with sides 1, 2, 0, 1 the fourth
        // unit is not counted, though GroupsOf still adds its value to the material.
        counting = counting && unit.Side != 0;
        info.side = unit.Side;
        info.mobility = unit.Mobility;
        info.attack = unit.Attack;
        info.defense = unit.Defense;
        info.boat = IsBoat(unit);
        info.counted = counting && (unit.Side == 1 || unit.Side == 2);
        info.value = unit.IsCharacter() ? UnitValue(unit) : 0.0;
    }
    for (int code = 0; code < kTerrainCount; ++code) {
        m.effects.at(static_cast<std::size_t>(code)) = EffectOf(g, static_cast<std::uint8_t>(code));
    }
    // The group gait has to be first, since GroupsOf uses index 0 for every square with more than
    // one unit.
    m.gaits.push_back(GaitOf(g, {}));
    for (int u = 1; u <= kRosterSize; ++u) {
        if (!g.Units.at(static_cast<std::size_t>(u)).IsCharacter()) {
            continue;
        }
        const Gait own = GaitOf(g, {static_cast<std::uint8_t>(u)});
        const auto known = std::find(m.gaits.begin(), m.gaits.end(), own);
        // If the gait is new, this is the index push_back is about to give it. It must be worked
        // out before the push, which may invalidate `known`.
        m.units.at(static_cast<std::size_t>(u)).gait =
            static_cast<std::uint8_t>(known - m.gaits.begin());
        if (known == m.gaits.end()) {
            m.gaits.push_back(own);
        }
    }
    return m;
}

Position PositionOf(const GameState& g) {
    Position p;
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        // Square 0 means off the board to GroupsOf, so only units on a real square are entered.
        if (unit.X != 0 && IsBoardSquare(unit.X, unit.Y)) {
            p.at.at(static_cast<std::size_t>(u)) = SquareIndex(unit.X, unit.Y);
        }
    }
    for (int s = 0; s < kSquareCount; ++s) {
        // Copied index for index, so SquareIndex must number the squares as the terrain bytes are
        // laid out.
        p.terrain.at(static_cast<std::size_t>(s)) =
            g.Terrain.bytes().at(static_cast<std::size_t>(s));
    }
    return p;
}

// One pass in roster order opens a group at the first unit met on a square and adds later ones to
// it. Plain totals include boats and carts; the character totals, value and weakest member leave
// them out.
Groups GroupsOf(const Model& m, const Position& p) {
    Groups gs;
    gs.bySquare.fill(-1);
    for (int u = 1; u <= kRosterSize; ++u) {
        const Sq s = p.at.at(static_cast<std::size_t>(u));
        if (s == 0) {
            continue;
        }
        std::int8_t& slot = gs.bySquare.at(s);
        if (slot < 0) {
            slot = static_cast<std::int8_t>(gs.count);
            gs.list.at(static_cast<std::size_t>(gs.count++)).square = s;
        }
        Group& gr = gs.list.at(static_cast<std::size_t>(slot));
        const UnitInfo& info = m.units.at(static_cast<std::size_t>(u));
        gr.attack += info.attack;
        gr.defense += info.defense;
        gr.mobility += info.mobility;
        gr.boat = gr.boat || info.boat;
        gr.members.at(static_cast<std::size_t>(gr.memberCount++)) = static_cast<std::uint8_t>(u);
        // A lone unit keeps its own gait; as soon as a second joins, the group falls back to gait
        // 0.
        gr.gait = gr.memberCount == 1 ? info.gait : 0;
        if (info.side == 0) {
            continue;
        }
        gr.side = info.side;
        ++gr.characters;
        gr.characterAttack += info.attack;
        gr.characterDefense += info.defense;
        gr.characterMobility += info.mobility;
        gr.value += info.value;
        // Entry 0 means none found yet. The strict comparison leaves the lower roster number as
        // weakest among equals.
        if (gr.weakestEntry == 0 || info.value < gr.weakest) {
            gr.weakest = info.value;
            gr.weakestEntry = static_cast<std::uint8_t>(u);
        }
        if (info.counted) {
            ++gs.characters.at(info.side);
        }
        gs.material.at(info.side) += info.value;
    }
    return gs;
}

// Terrain is mixed in as well as the units' squares, because burning changes it. Equal positions
// give equal values, but different ones may collide.
std::uint64_t Fingerprint(const Position& p) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    const auto mix = [&](std::uint8_t byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    for (Sq s : p.at) {
        mix(s);
    }
    for (std::uint8_t t : p.terrain) {
        mix(t);
    }
    return h;
}

// Removes the characters on the square; boats and carts, with side 0, stay there.
void Kill(const Model& m, Position& p, Sq square) {
    for (int u = 1; u <= kRosterSize; ++u) {
        const auto k = static_cast<std::size_t>(u);
        if (p.at.at(k) == square && m.units.at(k).side != 0) {
            p.at.at(k) = 0;
        }
    }
}

void KillEntry(Position& p, std::uint8_t entry) {
    p.at.at(entry) = 0;
}

// Does nothing on terrain that has no known effect or does not burn. Only the position changes,
// not the model.
void Burn(const Model& m, Position& p, Sq square) {
    std::uint8_t& code = p.terrain.at(square);
    if (const TerrainEffect* e = m.Effect(code); e != nullptr && e->burns) {
        code = e->burnsTo;
    }
}

}  // namespace qm::strong
