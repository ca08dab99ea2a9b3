#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ai/strong_actions.h"
#include "ai/strong_evaluation.h"
#include "core/game_state.h"

namespace qm {

struct StrongOptions {
    // How many of the best-looking moves are looked at again with every
    // attack the other side could answer them with.
    int repliesLookedAt = 24;
    int repliesPerSquare = 4;  // and of every square's moves, at least so many
    strong::EvaluationWeights weights;
    // 0..1: how long nothing has happened on the board. A bolder opponent
    // weighs the attacks it can make soon against those it needs many moves
    // for as `stillness` says, fears the other side's less and passes less,
    // so that a game where neither side risks anything still ends.
    double boldness = 0;
    // 0..1: how long the other side has left its pieces where they stand.
    // Against a side that never comes out, a bold opponent stops waiting for
    // stacks that need many moves to gather and makes the attacks it has;
    // against one that moves about, it goes out to meet it.
    double stillness = 0;
    // 0..: how long nothing at all has happened. From 1 on, the side behind
    // makes the attack with the best odds it has rather than wait for ever:
    // one it can win, or in a lock, where it can win none, any.
    double desperation = 0;
    // Worked out by the decision itself, whatever is given: no attack of
    // this side can be won wherever the other side's groups may stand, and
    // the other side has no chance of a kill either. Only then does the
    // side give characters away in attacks that cannot be won.
    bool locked = false;
    // Positions this side has already brought about lately: going back to
    // one costs a little, so that two sides answering each other the same
    // way do not turn in a circle for ever.
    std::vector<std::uint64_t> seen;
    // The actions that ask the person at the screen a question.
    QuestionsAllowed questions{true, false};
    // How much work a decision may do, in groups weighed on a square, before
    // it stops looking at actions closely: it keeps the slowest decision
    // within a tenth of a second on one core.
    long workBudget = 70000;
    bool explain = false;  // keep every value looked at, for reports
};

struct StrongConsidered {
    StrongAction action;
    double firstSight = 0;  // before the other side's answer
    double answered = 0;    // after it; only for the actions looked at closely
    bool lookedAt = false;
};

struct StrongChoice {
    StrongAction action;
    std::uint64_t after = 0;  // fingerprint of the position it leads to, for a move or pass
    double value = 0;         // expected, after the other side's best answer
    int candidates = 0;       // actions considered
    long work = 0;            // done for the decision, as StrongOptions::workBudget counts it
    std::vector<StrongConsidered> considered;  // with StrongOptions::explain
};

// The strong opponent's decision for CurrentSide: every action it may take
// is valued with the exact chances of the die, the best of them again after
// every attack the other side could answer with, and the best one is taken;
// the empty move unless something is better. Whoever plays the other side
// is reckoned with as a capable player. Deterministic: the same game gives
// the same choice. nullopt only when CurrentSide has no square to move from.
std::optional<StrongChoice> ChooseStrongAction(const GameState& g, const StrongOptions& o = {});

}  // namespace qm
