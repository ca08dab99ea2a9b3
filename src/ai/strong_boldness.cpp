#include "ai/strong_boldness.h"

#include <algorithm>
#include <cmath>

#include "ai/strong_giveaway.h"
#include "ai/strong_plans.h"
#include "ai/strong_search.h"

namespace qm {
namespace {

constexpr int kQuietTurnsBeforeBoldness = 2;
constexpr int kQuietTurnsToFullBoldness = 10;
// Boldness at its height: how much more a move before an attack costs it
// against a side that leaves its pieces where they stand (a stack that needs
// many moves to gather may never gather: the attacks it can make soon count
// for more), and against one whose pieces move about, where the sides must
// still come together; how much less the other side's attacks are feared,
// and what a pass costs.
constexpr double kBoldWait = -0.5;
constexpr double kBoldWaitAstir = 0.0;
constexpr double kBoldFear = 0.3;
constexpr double kBoldPass = 3.0;
constexpr double kBoldSplit = 0.7;
constexpr double kBoldKill = 0.5;
// The share of an attack's worth that it keeps however far off, less by
// the usual wait for every move.
constexpr double kBoldFar = 0.1;

// After so many quiet turns in a row the side behind stops waiting for a
// chance that will not come: attacks it can win count for kDesperate, and
// so much more for every further kTurnsToDesperate; in a lock, where no
// attack of its own can be won, attacks of any odds. Two sides that can no
// longer hurt each other would otherwise play on for ever.
constexpr int kQuietTurnsBeforeDesperation = 16;
constexpr int kTurnsToDesperate = 8;
constexpr double kMostDesperate = 3.0;
constexpr double kDesperate = 12.0;
// And at the height of it the side behind takes its last chance, the
// attack with the best odds it has, whatever it costs: that outweighs even
// the loss of the game.
constexpr double kLastChance = 4.0;
// What an attack it can win, or in a lock any attack, is worth then, as a
// share of its target.
constexpr double kCharge = 0.3;
constexpr double kChargeAhead = 0.5;

// The fortress shelters whoever stands in it, the abbey only the brightpaw
// side, since the darkpaw side never stands there.
constexpr double kBurnedShelter = 2.0;

// An attack that the die decides and that can only tie or lose.
bool CannotWin(const StrongAction& a) {
    const bool attack =
        a.kind == StrongActionKind::Attack || a.kind == StrongActionKind::DirectAttack;
    const bool rolled =
        a.forecast.verdict == AttackVerdict::Rolls || a.forecast.verdict == AttackVerdict::Asks;
    return attack && rolled && a.forecast.threshold <= 1;
}

// Whose turn it is to make something happen when nothing has for long: a
// side that is not ahead. The game has no other end than a side with no
// character left, so neither side of two equals can wait for the other.
// In a lock the first of them to give a character away is then behind, and
// the other, ahead, waits: the game does not come down to two groups that
// still cannot beat each other.
bool Behind(const strong::Model& m, const strong::Position& p) {
    const strong::Groups gs = strong::GroupsOf(m, p);
    return gs.material.at(m.me) <= gs.material.at(m.enemy);
}

bool Rolled(const StrongAction& a) {
    const bool attack =
        a.kind == StrongActionKind::Attack || a.kind == StrongActionKind::DirectAttack;
    return attack && (a.forecast.verdict == AttackVerdict::Rolls ||
                      a.forecast.verdict == AttackVerdict::Asks);
}

}  // namespace

double DesperationAfter(int quietTurns) {
    return std::min(kMostDesperate,
                    std::max(0.0, static_cast<double>(quietTurns - kQuietTurnsBeforeDesperation) /
                                      kTurnsToDesperate));  // kMostDesperate after 40 turns
}

bool AtTheLastChance(double desperation) {
    return desperation >= kMostDesperate;
}

double ShortOfTheLastChance(double desperation) {
    return std::min(desperation, std::nextafter(kMostDesperate, 0.0));
}

double BoldnessAfter(int quietTurns) {
    const double b = static_cast<double>(quietTurns - kQuietTurnsBeforeBoldness) /
                     (kQuietTurnsToFullBoldness - kQuietTurnsBeforeBoldness);
    return std::clamp(b, 0.0, 1.0);
}

strong::EvaluationWeights TemperedWeights(const StrongOptions& o) {
    strong::EvaluationWeights w = o.weights;
    w.plans.ourMovesIn = o.questions.directAttacks;
    const double wait = kBoldWaitAstir + (kBoldWait - kBoldWaitAstir) * o.stillness;
    w.plans.wait = std::clamp(w.plans.wait + wait * o.boldness, 0.0, 1.0);
    w.fear = w.fear * (1 - kBoldFear * o.boldness);
    w.plans.split = w.plans.split * (1 - kBoldSplit * o.boldness);
    return w;
}

void LookFurther(const StrongOptions& o, strong::PlanWeights& w) {
    if (o.boldness <= 0 || w.horizon >= strong::Plans::kMostMoves) {
        return;
    }
    w.horizon = strong::Plans::kMostMoves;
    w.far = kBoldFar * o.boldness;
    // By the wait of a side that is not bold: against a side that stands
    // still the bold wait leaves nothing of a trip of many moves.
    w.farWait = o.weights.plans.wait;
}

void Charge(const StrongOptions& o, const strong::Model& m, const strong::Position& p,
            bool neverWins, strong::PlanWeights& w) {
    // The side ahead closes in too, if less: where the other side can reach
    // it, the side behind finds the attacks it must make. Both only on
    // groups they can beat, but in a lock, where nothing else is left.
    const double share = Behind(m, p) ? 1.0 : kChargeAhead;
    w.charge = o.desperation > 0 ? share * kCharge * std::min(1.0, o.desperation) : 0.0;
    w.chargeAny = neverWins;
}

bool NotWorthLookingAt(const StrongOptions& o, const StrongAction& a) {
    return CannotWin(a) && (o.desperation <= 0 || !o.locked);
}

bool StakesTheGameInALock(const StrongOptions& o, const strong::Model& m, const strong::Position& p,
                          const StrongAction& a, const std::vector<strong::Outcome>& outcomes) {
    return o.locked && o.desperation > 0 && CannotWin(a) && strong::StakesTheGame(m, p, outcomes);
}

double BurnWorth(const strong::Model& m, const strong::Position& p, const StrongAction& a) {
    if (a.kind != StrongActionKind::Attack || a.forecast.verdict != AttackVerdict::Burns) {
        return 0;
    }
    const std::uint8_t code = p.terrain.at(strong::SquareIndex(a.target.x, a.target.y));
    return code == kAbbey && m.me == 1 ? -kBurnedShelter : kBurnedShelter;
}

double Boldness(const StrongOptions& o, const strong::Model& m, const strong::Position& p,
                const StrongAction& a) {
    // Long deadlocked, the side behind takes its chances, and gives a
    // character away only in a lock: elsewhere a player who never comes out
    // would gain one for nothing.
    if (o.desperation > 0 && Rolled(a) && Behind(m, p) && (o.locked || !CannotWin(a))) {
        return AtTheLastChance(o.desperation) ? kLastChance * o.weights.plans.win
                                              : kDesperate * o.desperation;
    }
    if (o.boldness <= 0) {
        return 0;
    }
    if (a.kind == StrongActionKind::Pass) {
        return -o.boldness * kBoldPass;
    }
    const bool attacks =
        a.kind == StrongActionKind::Attack || a.kind == StrongActionKind::DirectAttack;
    if (!attacks || a.forecast.verdict != AttackVerdict::Rolls) {
        return 0;
    }
    // The longer nothing happens, the more a kill is worth for its own sake.
    const strong::Groups gs = strong::GroupsOf(m, p);
    const strong::Group* target = gs.At(strong::SquareIndex(a.target.x, a.target.y));
    const double worth = target != nullptr ? target->value : 0.0;
    return o.boldness * kBoldKill * OddsOfThreshold(a.forecast.threshold).win * worth;
}

}  // namespace qm
