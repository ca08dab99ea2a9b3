/*
 * Gathers the squares to frame from the move, the attack and the open casualty choice, without
 * duplicates.
 */
#include "rules/chosen_squares.h"

#include <algorithm>

namespace qm {
namespace {

void Add(std::vector<Square>& squares, int x, int y) {
    const Square s{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
    // The range check uses the original ints, so a value that the cast would wrap onto the board
    // is still rejected.
    if (IsBoardSquare(x, y) && std::find(squares.begin(), squares.end(), s) == squares.end()) {
        squares.push_back(s);
    }
}

}  // namespace

std::vector<Square> ChosenSquares(const BoardWindow& w) {
    const GameState& g = w.g;
    std::vector<Square> squares;
    if (g.StartChosen) {
        Add(squares, g.Move.OriginX, g.Move.OriginY);
    }
    // AttackerChosen outlives a retreat; AttackStarted does not.
    if (g.AttackMode && g.AttackStarted && g.Attack.AttackerChosen) {
        Add(squares, g.Attack.AttackerX, g.Attack.AttackerY);
    }
    // ResolveAttack has cleared AttackerChosen by now, so the square comes from AttackFrom.
    if (w.casualty.open) {
        Add(squares, g.AttackFromX, g.AttackFromY);
    }
    return squares;
}

}  // namespace qm
