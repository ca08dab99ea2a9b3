#include "ai/strong_boldness.h"

#include <algorithm>

#include "ai/strong_search.h"

namespace qm {
namespace {

// Boldness at its height: how much more a kill counts, how much more groups
// are drawn to the enemy, and what a pass costs.
constexpr double kBoldKill = 1.0;
constexpr double kBoldPull = 5.0;
constexpr double kBoldPass = 3.0;
constexpr double kSupport = 0.25;
constexpr int kQuietTurnsBeforeBoldness = 2;
constexpr int kQuietTurnsToFullBoldness = 10;
constexpr int kQuietTurnsBeforeFearlessness = 4;
constexpr int kQuietTurnsToFullFearlessness = 10;
constexpr double kMostFearless = 1.0;
// After so many quiet turns a move may run into an enemy square.
constexpr int kQuietTurnsBeforeDirectAttacks = 3;
// After so many turns in a row without an attack that could be won, giving
// up a character to break the deadlock is worth kBreakDeadlock, and so much
// more again for every further kTurnsToFullDeadlock.
constexpr int kTurnsBeforeDeadlock = 12;
constexpr int kTurnsToFullDeadlock = 6;
constexpr double kMostDeadlocked = 3.0;
// After so many quiet turns the side behind takes its last chance; that
// outweighs even the loss of the game.
constexpr int kQuietTurnsBeforeLastChance = 40;
constexpr double kLastChance = 2.0;
// Fully fearless, an attack that can only tie or lose is still worth this:
// two sides that can no longer hurt each other must give something up for
// the game to end.
constexpr double kBreakDeadlock = 12.0;

// The fortress shelters whoever stands in it, the abbey only the brightpaw
// side, since the darkpaw side never stands there.
constexpr double kBurnedShelter = 2.0;

// Whose turn it is to give something up when neither side can win an
// attack: the side with less on the board, of equals the darkpaw side.
// Were both to give up characters in turn, the game would only come down to
// two groups that still cannot beat each other.
bool Behind(const strong::Model& m, const strong::Position& p) {
    const strong::Groups gs = strong::GroupsOf(m, p);
    const double mine = gs.material.at(m.me);
    const double theirs = gs.material.at(m.enemy);
    return mine < theirs || (mine == theirs && m.me == 2);
}

// An attack that the die decides.
bool Rolled(const StrongAction& a) {
    const bool attack =
        a.kind == StrongActionKind::Attack || a.kind == StrongActionKind::DirectAttack;
    return attack && (a.forecast.verdict == AttackVerdict::Rolls ||
                      a.forecast.verdict == AttackVerdict::Asks);
}

// One that can only tie or lose.
bool CannotWin(const StrongAction& a) {
    return Rolled(a) && a.forecast.threshold <= 1;
}

}  // namespace

double FearlessnessAfter(int quietTurns) {
    const double f = static_cast<double>(quietTurns - kQuietTurnsBeforeFearlessness) /
                     (kQuietTurnsToFullFearlessness - kQuietTurnsBeforeFearlessness);
    return kMostFearless * std::clamp(f, 0.0, 1.0);
}

bool DirectAttacksAfter(int quietTurns) {
    return quietTurns >= kQuietTurnsBeforeDirectAttacks;
}

bool LastChanceAfter(int quietTurns) {
    return quietTurns >= kQuietTurnsBeforeLastChance;
}

double DeadlockAfter(int turnsWithoutWinnableAttack) {
    return std::max(0.0, static_cast<double>(turnsWithoutWinnableAttack - kTurnsBeforeDeadlock) /
                             kTurnsToFullDeadlock);
}

double BoldnessAfter(int quietTurns) {
    const double b = static_cast<double>(quietTurns - kQuietTurnsBeforeBoldness) /
                     (kQuietTurnsToFullBoldness - kQuietTurnsBeforeBoldness);
    return std::clamp(b, 0.0, 1.0);
}

strong::EvaluationWeights TemperedWeights(const StrongOptions& o) {
    strong::EvaluationWeights w = o.weights;
    w.ourPull = w.pull * (1 + kBoldPull * o.boldness);
    w.fear = 1 - o.fearlessness;
    w.charge = o.fearlessness;
    w.ourDirectAttacks = o.questions.directAttacks;
    w.support = kSupport * o.boldness;
    return w;
}

bool NotWorthLookingAt(const StrongOptions& o, const StrongAction& a) {
    return CannotWin(a) && o.fearlessness < kMostFearless && o.deadlock <= 0 && !o.lastChance;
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
    if (o.lastChance && Rolled(a) && Behind(m, p)) {
        return kLastChance * o.weights.win;
    }
    if (CannotWin(a)) {
        if (!Behind(m, p)) {
            return 0;
        }
        const double fearless = o.fearlessness >= kMostFearless ? 1.0 : 0.0;
        return kBreakDeadlock * std::max(fearless, std::min(o.deadlock, kMostDeadlocked));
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
    const strong::Groups gs = strong::GroupsOf(m, p);
    const strong::Group* target = gs.At(strong::SquareIndex(a.target.x, a.target.y));
    const double worth = target != nullptr ? target->value : 0.0;
    return o.boldness * kBoldKill * OddsOfThreshold(a.forecast.threshold).win * worth;
}

}  // namespace qm
