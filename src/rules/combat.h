#pragma once

#include <cstdint>

#include "board_state/board_window.h"
#include "core/game_state.h"

namespace qm {

// What an attack gives back to its caller.
enum class AttackResult : std::uint8_t {
    Won = 0,  // or a building burned
    Tie = 1,
    Lost = 2,
    Refused = 3,        // by the target's terrain, or a direct attack declined
    DeclinedAbbey = 4,  // a direct attack on the abbey declined at the warning
};

// How attack mode goes on after ResolveAttack.
enum class AttackEnding : std::uint8_t {
    Waiting,   // refused or declined: another target may be clicked
    Burned,    // a building burned; nobody was harmed
    Finished,  // rolled; nobody on the attacker's square dies
    Casualty,  // the attacker's square must give up one character
};

struct TerrainModifier {
    bool allowed = true;
    std::uint8_t attack = 0;
    std::uint8_t defense = 0;
};

TerrainModifier TerrainAttackModifier(const GameState& g, Square square, bool isTarget, bool direct,
                                      std::uint8_t attack, std::uint8_t defense);

// The attacker's square (AttackerX, AttackerY) with SquareSums already summed.
void AcceptAttacker(GameState& g, bool direct);

// Decides the attack on (AttackAtX, AttackAtY), SquareSums summed for it. The
// result is left alone where the rules give none (an attack-mode attack
// declined at the warning). May end the game.
AttackEnding ResolveAttack(BoardWindow& w, bool direct, AttackResult& result);

}  // namespace qm
