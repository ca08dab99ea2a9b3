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
constexpr int kQuietTurnsBeforeBoldness = 2;
constexpr int kQuietTurnsToFullBoldness = 10;
constexpr int kQuietTurnsBeforeFearlessness = 4;
constexpr int kQuietTurnsToFullFearlessness = 10;
constexpr double kMostFearless = 1.0;
// After so many quiet turns a move may run into an enemy square.
constexpr int kQuietTurnsBeforeDirectAttacks = 3;
// Fully fearless, an attack that can only tie or lose is still worth this:
// two sides that can no longer hurt each other must give something up for
// the game to end.
constexpr double kBreakDeadlock = 12.0;

// The fortress shelters whoever stands in it, the abbey only the brightpaw
// side, since the darkpaw side never stands there.
constexpr double kBurnedShelter = 2.0;

}  // namespace

double FearlessnessAfter(int quietTurns) {
    const double f = static_cast<double>(quietTurns - kQuietTurnsBeforeFearlessness) /
                     (kQuietTurnsToFullFearlessness - kQuietTurnsBeforeFearlessness);
    return kMostFearless * std::clamp(f, 0.0, 1.0);
}

bool DirectAttacksAfter(int quietTurns) {
    return quietTurns >= kQuietTurnsBeforeDirectAttacks;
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
    return w;
}

bool NotWorthLookingAt(const StrongOptions& o, const StrongAction& a) {
    return a.kind == StrongActionKind::Attack && a.forecast.verdict == AttackVerdict::Rolls &&
           a.forecast.threshold <= 1 && o.fearlessness < kMostFearless;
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
    if (a.forecast.threshold <= 1) {
        return o.fearlessness >= kMostFearless ? kBreakDeadlock : 0.0;
    }
    const strong::Groups gs = strong::GroupsOf(m, p);
    const strong::Group* target = gs.At(strong::SquareIndex(a.target.x, a.target.y));
    const double worth = target != nullptr ? target->value : 0.0;
    return o.boldness * kBoldKill * OddsOfThreshold(a.forecast.threshold).win * worth;
}

}  // namespace qm
