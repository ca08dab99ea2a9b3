#pragma once

#include "ai/strong_actions.h"
#include "ai/strong_evaluation.h"
#include "ai/strong_model.h"
#include "ai/strong_outcomes.h"

namespace qm {

struct StrongOptions;

// How bold the strong opponent is after `quietTurns` of its own turns in a
// row in which no unit was lost on the board: 0..1.
double BoldnessAfter(int quietTurns);

// StrongOptions::desperation after so many quiet turns.
double DesperationAfter(int quietTurns);

// Whether the side is so desperate that it takes its last chance, whatever
// it costs; and the desperation just short of that.
bool AtTheLastChance(double desperation);
double ShortOfTheLastChance(double desperation);

// The evaluation's weights as boldness changes them.
strong::EvaluationWeights TemperedWeights(const StrongOptions& o);

// PlanWeights::charge and chargeAny for the side to move in position `p`:
// once a deadlock must be broken, the side behind closes in on the other
// side's groups, and the side ahead on those it can beat; on any of them
// where `neverWins`, no attack of its own can be won wherever they stand.
void Charge(const StrongOptions& o, const strong::Model& m, const strong::Position& p,
            bool neverWins, strong::PlanWeights& w);

// A bold side looks further, to groups on islands or beyond a long way
// round, which keep a share of their worth however many moves away: `w`
// are the weights of the decision, so changed; `o` the options as given,
// before boldness tempered them.
void LookFurther(const StrongOptions& o, strong::PlanWeights& w);

// Whether the action is left out: a roll that cannot be won only costs a
// character, which a side gives away only in a lock.
bool NotWorthLookingAt(const StrongOptions& o, const StrongAction& a);
// Whether a character given away in a lock with `a`, which may turn out as
// `outcomes`, would stake the game on the lure (StakesTheGame): that
// give-away is left out.
bool StakesTheGameInALock(const StrongOptions& o, const strong::Model& m, const strong::Position& p,
                          const StrongAction& a, const std::vector<strong::Outcome>& outcomes);

// What boldness adds to an action's worth, and what burning a building
// that shelters the enemy is worth for its own sake.
double Boldness(const StrongOptions& o, const strong::Model& m, const strong::Position& p,
                const StrongAction& a);
double BurnWorth(const strong::Model& m, const strong::Position& p, const StrongAction& a);

}  // namespace qm
