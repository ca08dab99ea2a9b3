#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ai/strong_actions.h"
#include "ai/strong_evaluation.h"
#include "core/game_state.h"

namespace qm {

struct StrongOptions {
    strong::Opponent opponent = strong::Opponent::Person;
    // How many of the best-looking moves are looked at again with every
    // attack the other side could answer them with.
    int repliesLookedAt = 24;
    int repliesPerSquare = 5;  // and of every square's moves, at least so many
    strong::EvaluationWeights weights;
    // 0..1: how long nothing has happened on the board. A bolder opponent
    // closes in, attacks on slimmer chances and passes less, so that a game
    // where neither side would risk anything still comes to an end.
    double boldness = 0;
    // 0..1: how far it stops running from the other side's threats. Only
    // against its own kind, which it reckons with as never running a move
    // into a square: there two careful sides could chase each other round
    // the board for ever.
    double fearlessness = 0;
    // Positions this side has already brought about lately: going back to
    // one costs a little, so that two sides answering each other the same
    // way do not turn in a circle for ever.
    std::vector<std::uint64_t> seen;
    // The actions that ask the person at the screen a question: only when
    // nothing has happened for a while, and then an action that asks nothing
    // is still preferred.
    QuestionsAllowed questions;
    int directAttacksLookedAt = 8;  // the best-looking of them looked at again
    // 0..: how long neither side has had an attack it could win, against its
    // own kind; from 1 on, giving up a character in an attack that cannot be
    // won is worth more and more, so that two sides that can no longer hurt
    // each other still bring the game to an end.
    double deadlock = 0;
    // Against its own kind, when nothing at all has happened for very long:
    // the side behind makes the attack with the best odds it has, whatever
    // it costs. Two last groups that can never beat each other would
    // otherwise play on for ever.
    bool lastChance = false;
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
    bool winnable = false;    // an attack among them could be won
    std::vector<StrongConsidered> considered;  // with StrongOptions::explain
};

// The strong opponent's decision for CurrentSide: every action it may take
// is valued with the exact chances of the die, the best of them again after
// the other side's best answer, and the best one is taken; the empty move
// unless something is better. Deterministic: the same game gives the same
// choice. nullopt only when CurrentSide has no square to move from.
std::optional<StrongChoice> ChooseStrongAction(const GameState& g, const StrongOptions& o = {});

}  // namespace qm
