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
    // A move whose last step runs into an enemy square: it asks whether to
    // attack, and the attack is rolled from the square before it.
    DirectAttack,
};

// One thing the strong opponent can do with its turn, and the clicks that do it.
struct StrongAction {
    StrongActionKind kind = StrongActionKind::Pass;
    Square from;                          // the move's origin or the attacker's square
    std::vector<int> untick;              // boxes of the origin unticked before Done Selecting
    std::vector<std::uint8_t> selection;  // the entries that move, in box order
    std::vector<Square> path;             // the squares clicked one by one
    Square target;                        // the square attacked; a direct attack's last step
    AttackForecast forecast;              // for an attack
};

// The square a direct attack is rolled from.
Square DirectAttackFrom(const StrongAction& a);

// The actions that raise a Yes/No question, each left out unless asked for.
struct QuestionsAllowed {
    // Moves that run into an enemy square, which asks whether to attack:
    // those that can be won and raise no warning.
    bool directAttacks = false;
    // Attacks begun with the Attack button that the warning "You will lose
    // if you try to attack this group." asks about.
    bool warnedAttacks = false;
};

// Every action of CurrentSide that raises no Yes/No question: the pass
// first, then the attacks, then the moves. Every attack is begun with the
// Attack button; a move never steps into an enemy square. Attacks that
// cannot be won are among them. The actions `allowed` follow: the warned
// attacks among the attacks, the direct attacks last.
std::vector<StrongAction> StrongCandidates(const GameState& g, QuestionsAllowed allowed = {});

}  // namespace qm
