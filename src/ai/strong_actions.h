#pragma once

#include <cstdint>
#include <vector>

#include "ai/strong_odds.h"
#include "core/game_state.h"

namespace qm {

enum class StrongActionKind : std::uint8_t {
    Pass,    // Move, a square of ours, Done Selecting, Done Moving
    Move,    // Move, the origin, the boxes of those who stay unticked, Done Selecting, the path
    Attack,  // Attack, the attacker's square, the target
};

// One thing the strong opponent can do with its turn, and the clicks that do it.
struct StrongAction {
    StrongActionKind kind = StrongActionKind::Pass;
    Square from;                          // the move's origin or the attacker's square
    std::vector<int> untick;              // boxes of the origin unticked before Done Selecting
    std::vector<std::uint8_t> selection;  // the entries that move, in box order
    std::vector<Square> path;             // the squares clicked one by one
    Square target;                        // the square attacked
    AttackForecast forecast;              // for an attack
};

// Every action of CurrentSide that raises no Yes/No question: the pass
// first, then the attacks, then the moves. Every attack is begun with the
// Attack button; a move never steps into an enemy square. Attacks that
// cannot be won are among them.
std::vector<StrongAction> StrongCandidates(const GameState& g);

}  // namespace qm
