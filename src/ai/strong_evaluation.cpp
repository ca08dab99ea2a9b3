#include "ai/strong_evaluation.h"

#include "ai/strong_bulwark.h"

namespace qm::strong {
namespace {

constexpr double kDecided = 3;
// A game lost is worth what the other side keeps and not much more. The
// search looks one answer deep: a loss counted there as heavily as a win
// made the side split its last group only so that no single answer could
// take it all, which left every part to be beaten apart a turn later.
constexpr double kLost = 50;
// A group of ours that no four of theirs could ever beat means a game that
// can no longer be lost while it stays together. Where the other side has a
// group that our four strongest beat only at poor odds, the game turns on
// what each side picks off of the other's other groups, and gathering such
// a group first is worth this much. A side that has one already does not
// count it: it may part it to go and attack.
constexpr double kBulwark = 20;
constexpr int kGoodOdds = 8;  // a margin that wins three times in five

}  // namespace

Evaluator::Evaluator(const Model& m, const Travel& travel, EvaluationWeights weights)
    : m_(m), w_(weights), plans_(m, travel, weights.plans) {}

void Evaluator::SetRoot(const Position& p) {
    const Groups gs = GroupsOf(m_, p);
    plans_.SetRoot(gs);
    highGround_ = HighGroundBonus(m_, p);
    rootHolds_ = HoldsAgainstAll(m_, p, gs, m_.me, highGround_);
}

double Evaluator::Evaluate(const Position& p, std::uint8_t toMove) const {
    return Evaluate(p, GroupsOf(m_, p), toMove);
}

double Evaluator::Evaluate(const Position& p, const Groups& gs, std::uint8_t toMove) const {
    if (gs.characters.at(m_.me) == 0) {
        return -gs.material.at(m_.enemy) - kLost;
    }
    // A game won outweighs every hope an undecided one holds.
    if (gs.characters.at(m_.enemy) == 0) {
        return kDecided * win();
    }
    const double material = gs.material.at(m_.me) - gs.material.at(m_.enemy);
    const bool bulwark = !rootHolds_ && HoldsAgainstMost(m_, p, gs, m_.enemy, kGoodOdds) &&
                         HoldsAgainstAll(m_, p, gs, m_.me, highGround_);
    return material + (bulwark ? kBulwark : 0.0) + plans_.Value(p, gs, m_.me, toMove) -
           w_.fear * plans_.Value(p, gs, m_.enemy, toMove);
}

}  // namespace qm::strong
