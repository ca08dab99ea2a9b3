#include "ai/strong_evaluation.h"

namespace qm::strong {
namespace {

constexpr double kDecided = 3;
// A game lost is worth what the other side keeps and not much more. The
// search looks one answer deep: a loss counted there as heavily as a win
// made the side split its last group only so that no single answer could
// take it all, which left every part to be beaten apart a turn later.
constexpr double kLost = 50;

}  // namespace

Evaluator::Evaluator(const Model& m, const Travel& travel, EvaluationWeights weights)
    : m_(m), w_(weights), plans_(m, travel, weights.plans) {}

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
    return material + plans_.Value(p, gs, m_.me, toMove) -
           w_.fear * plans_.Value(p, gs, m_.enemy, toMove);
}

}  // namespace qm::strong
