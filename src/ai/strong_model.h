#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/game_state.h"

namespace qm::strong {

// A board square as one byte, x + 19 y, the TerrainMap's own numbering; 0 is
// never a board square and stands for "off the board".
using Sq = std::uint8_t;
constexpr int kSquareCount = TerrainMap::kSize;
// The characters a move may gather on one square.
constexpr int kStack = 4;

inline Sq SquareIndex(int x, int y) {
    return static_cast<Sq>(x + TerrainMap::kWidth * y);  // at most 208
}
inline int ColumnOf(Sq s) {
    return s % TerrainMap::kWidth;
}
inline int RowOf(Sq s) {
    return s / TerrainMap::kWidth;
}
inline Square SquareAt(Sq s) {
    return Square{static_cast<std::uint8_t>(ColumnOf(s)), static_cast<std::uint8_t>(RowOf(s))};
}

// The four neighbours of a board square that are board squares themselves.
struct Neighbours {
    std::array<Sq, 4> squares{};
    int count = 0;
};
const Neighbours& NeighboursOf(Sq s);

// What one roster entry brings, fixed for a decision.
struct UnitInfo {
    std::uint8_t side = 0;  // 0: a boat or cart
    std::uint8_t mobility = 0, attack = 0, defense = 0;
    bool boat = false;
    bool counted = false;   // counts for its side when the units are recounted
    double value = 0;       // what the unit is worth to its side; characters only
    std::uint8_t gait = 0;  // Model::gaits: what its steps cost when it moves alone
};

// What a step into each terrain costs a group that moves this way.
using Gait = std::array<std::uint8_t, kTerrainCount>;

// What a terrain code means to an attack and to a move.
struct TerrainEffect {
    bool known = false;  // a terrain at all
    std::uint8_t moveCost = 0;
    bool water = false;
    bool attackable = false;  // by an attack begun with the Attack button
    std::uint8_t defenseBonus = 0;
    bool directAttackable = false;  // by a move that runs into the square
    std::uint8_t directDefenseBonus = 0;
    bool burns = false;  // an attack burns the building instead of rolling
    std::uint8_t burnsTo = 0;
    std::uint8_t attackDown = 0;  // added to a move's attack from this square
};

// Where everything stands: the one part of a game that actions change.
struct Position {
    std::array<Sq, kRosterSize + 1> at{};  // per roster entry; 0 = off the board
    std::array<std::uint8_t, kSquareCount> terrain{};
};

// The fixed part of one decision: the roster's values and the terrain's rules.
struct Model {
    std::uint8_t me = 1;
    std::uint8_t enemy = 2;
    std::array<UnitInfo, kRosterSize + 1> units{};
    std::array<TerrainEffect, kTerrainCount> effects{};
    // The terrain's own costs first, then those of fliers and climbers alone.
    std::vector<Gait> gaits;

    const TerrainEffect* Effect(std::uint8_t code) const {
        return code < kTerrainCount ? &effects.at(code) : nullptr;
    }
};

// A unit's worth: a life for its side, and what it adds to a square.
double UnitValue(const UnitRecord& unit);

Model ModelOf(const GameState& g);
Position PositionOf(const GameState& g);

// Everything standing on one square, summed as combat sums it.
struct Group {
    Sq square = 0;
    std::uint8_t side = 0;  // of its characters; 0 for boats and carts alone
    int attack = 0, defense = 0, mobility = 0;
    int characters = 0;
    // The characters' own sums: what the classic opponent counts.
    int characterAttack = 0, characterDefense = 0, characterMobility = 0;
    bool boat = false;
    double value = 0;    // of its characters
    double weakest = 0;  // the character it gives up first
    std::uint8_t weakestEntry = 0;
    std::uint8_t gait = 0;  // a lone flier or climber moves at its own costs
    std::array<std::uint8_t, kRosterSize> members{};  // roster entries, in roster order
    int memberCount = 0;
};

struct Groups {
    std::array<Group, kRosterSize> list{};
    int count = 0;
    std::array<int, 3> characters{};  // per side, as a recount counts them
    std::array<double, 3> material{};
    std::array<std::int8_t, kSquareCount> bySquare{};  // index into list, -1 for none

    const Group* At(Sq s) const {
        const int k = bySquare.at(s);
        return k < 0 ? nullptr : &list.at(static_cast<std::size_t>(k));
    }
};

Groups GroupsOf(const Model& m, const Position& p);

// A fingerprint of where everything stands, to know a position again.
std::uint64_t Fingerprint(const Position& p);

// Outcomes of actions on a position.
void Kill(const Model& m, Position& p, Sq square);  // every character there
void KillEntry(Position& p, std::uint8_t entry);
void Burn(const Model& m, Position& p, Sq square);

}  // namespace qm::strong
