#pragma once

#include <cstdint>
#include <vector>

#include "core/game_state.h"

namespace qm {

// The chances of one roll of the five-sided die against the threshold T:
// faces below T win, T ties, faces above T lose.
struct RollOdds {
    double win = 0;
    double tie = 0;
    double lose = 0;
};
RollOdds OddsOfThreshold(int threshold);

// After a won roll, the second roll's 3 costs the winner a character.
constexpr double kCasualtyAfterWin = 0.2;

// What an attack begun with the Attack button would do, read from the rules
// without touching the game.
enum class AttackVerdict : std::uint8_t {
    Refused,  // a status text and nothing else: no attack happens
    Asks,     // the "Not Enough Attack Units" Yes/No question
    Burns,    // the building burns: no roll, nobody harmed
    Rolls,    // the die decides
};

struct AttackForecast {
    AttackVerdict verdict = AttackVerdict::Refused;
    std::uint8_t attack = 0;   // attack units of the attacker's square
    std::uint8_t defense = 0;  // defense units of the target, terrain included
    int threshold = 0;         // WinBelow, for Rolls and Asks
};

// Whether an attack begun with the Attack button burns a building of this
// terrain instead of rolling: Duskrock and the abbey.
bool Burnable(const GameState& g, std::uint8_t terrain);

// The attack of the square `from` on the square `to`, as clicking both in
// attack mode would decide it.
AttackForecast ForecastAttack(const GameState& g, Square from, Square to);

// What a step of a move from `at` into the enemy square `to` would do once
// the direct attack is agreed to: `attackers` are the entries that stand on
// `at` by then. Refused where the step would only be told it cannot attack.
AttackForecast ForecastDirectAttack(const GameState& g, const std::vector<std::uint8_t>& attackers,
                                    Square at, Square to);

}  // namespace qm
