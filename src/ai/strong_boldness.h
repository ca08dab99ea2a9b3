#pragma once

#include "ai/strong_actions.h"
#include "ai/strong_evaluation.h"
#include "ai/strong_model.h"

namespace qm {

struct StrongOptions;

// How bold the strong opponent is after `quietTurns` of its own turns in a
// row in which no unit was lost on the board: 0..1.
double BoldnessAfter(int quietTurns);
// How far it has stopped running from threats then: 0..1.
double FearlessnessAfter(int quietTurns);
// Whether it then runs moves into enemy squares, which asks whether to attack.
bool DirectAttacksAfter(int quietTurns);
// StrongOptions::deadlock after so many of its turns in a row in which it
// had no attack that could be won.
double DeadlockAfter(int turnsWithoutWinnableAttack);
// StrongOptions::lastChance after so many quiet turns.
bool LastChanceAfter(int quietTurns);

// The evaluation's weights as boldness and fearlessness change them.
strong::EvaluationWeights TemperedWeights(const StrongOptions& o);

// Whether the action is left out: a roll that cannot be won only costs a
// character, unless the opponent is so fearless it must break a deadlock.
bool NotWorthLookingAt(const StrongOptions& o, const StrongAction& a);

// What boldness adds to an action's worth, and what burning a building
// that shelters the enemy is worth for its own sake.
double Boldness(const StrongOptions& o, const strong::Model& m, const strong::Position& p,
                const StrongAction& a);
double BurnWorth(const strong::Model& m, const strong::Position& p, const StrongAction& a);

}  // namespace qm
