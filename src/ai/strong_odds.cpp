/*
 * Forecasts what an attack would lead to, from the units on both squares and their terrain. Both
 * forecasts turn away attacks that cannot happen, then hand the summed units to Decide, which
 * applies the terrain and picks the verdict. A forecast carries a threshold rather than chances;
 * OddsOfThreshold turns that into win, tie and loss.
 */
#include "ai/strong_odds.h"

#include <algorithm>
#include <cstdlib>

#include "rules/combat.h"

namespace qm {
namespace {

constexpr int kDieFaces = 5;
constexpr int kWarningMargin = 2;
constexpr int kThresholdDivisor = 2;

// Clamped, so a count of -1 gives 0 and one of 6 gives 1.
double Faces(int count) {
    return std::clamp(count, 0, kDieFaces) / static_cast<double>(kDieFaces);
}

bool IsBuilding(std::uint8_t terrain) {
    return terrain == kFortress || terrain == kAbbey;
}

// The verdict once both squares are summed: the terrain, the warning, then
// burning or the roll.
AttackForecast Decide(const GameState& g, Square from, Square to, bool direct, std::uint8_t attack,
                      std::uint8_t defense) {
    AttackForecast f;
    f.attack = TerrainAttackModifier(g, from, false, direct, attack, 0).attack;
    const TerrainModifier target = TerrainAttackModifier(g, to, true, direct, 0, defense);
    if (!target.allowed) {
        return f;
    }
    f.defense = target.defense;
    // Rounds down: attack 9 against defense 4 gives 5 / 2 = 2, so 0.2 to win, 0.2 to tie and 0.6
    // to lose. It is set before the warning because an attack that asks needs it too.
    f.threshold = std::max(f.attack - f.defense, 0) / kThresholdDivisor;
    if (f.attack <= f.defense + kWarningMargin) {
        f.verdict = AttackVerdict::Asks;
        return f;
    }
    // Only the fortress burns from a move: the abbey is rolled for.
    const std::uint8_t terrain = g.TerrainAt(to.x, to.y);
    const bool burns =
        direct ? terrain == kFortress && g.FortressName == "Duskrock" : Burnable(g, terrain);
    f.verdict = burns ? AttackVerdict::Burns : AttackVerdict::Rolls;
    return f;
}

}  // namespace

bool Burnable(const GameState& g, std::uint8_t terrain) {
    return (terrain == kFortress && g.FortressName == "Duskrock") || terrain == kAbbey;
}

RollOdds OddsOfThreshold(int threshold) {
    RollOdds odds;
    odds.win = Faces(threshold - 1);
    // A threshold of 0 or of 6 is no face of the die, so it cannot tie: the first always loses,
    // the second always wins.
    odds.tie = threshold >= 1 && threshold <= kDieFaces ? 1.0 / kDieFaces : 0.0;
    odds.lose = Faces(kDieFaces - threshold);
    return odds;
}

AttackForecast ForecastAttack(const GameState& g, Square from, Square to) {
    const SquareOccupants attackers = LocationOfPeople(g, from.x, from.y);
    const UnitSums attackSums = SumUnits(g, attackers.entries);
    if (attackers.count == 0 || attackSums.Attack == 0) {
        return {};
    }
    // Exactly one step along a row or column; a diagonal counts 2 and the square itself 0.
    if (std::abs(from.x - to.x) + std::abs(from.y - to.y) != 1) {
        return {};
    }
    const std::uint8_t terrain = g.TerrainAt(to.x, to.y);
    const SquareOccupants defenders = LocationOfPeople(g, to.x, to.y);
    const UnitSums defenseSums = SumUnits(g, defenders.entries);
    // A building can be attacked while empty; elsewhere someone with attack units must stand
    // there.
    if (!IsBuilding(terrain) && (defenders.count == 0 || defenseSums.Attack == 0)) {
        return {};
    }
    return Decide(g, from, to, false, attackSums.Attack, defenseSums.Defense);
}

AttackForecast ForecastDirectAttack(const GameState& g, const std::vector<std::uint8_t>& attackers,
                                    Square at, Square to) {
    const std::uint8_t terrain = g.TerrainAt(to.x, to.y);
    // The range check comes before the rules lookup, which would throw on an unknown terrain code.
    if (std::abs(at.x - to.x) + std::abs(at.y - to.y) != 1 || terrain >= kTerrainCount ||
        !g.TerrainRules.at(terrain).DirectAttack) {
        return {};
    }
    // Summed from the list, not from the board, because the movers may not stand on that square
    // yet.
    const UnitSums attackSums = SumUnits(g, attackers);
    const SquareOccupants defenders = LocationOfPeople(g, to.x, to.y);
    const UnitSums defenseSums = SumUnits(g, defenders.entries);
    // Squares without attack units neither attack nor are attacked.
    if (attackSums.Attack == 0 || (!IsBuilding(terrain) && defenseSums.Attack == 0)) {
        return {};
    }
    return Decide(g, at, to, true, attackSums.Attack, defenseSums.Defense);
}

}  // namespace qm
