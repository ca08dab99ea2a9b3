#include "ai/strong_evaluation.h"

#include "ai/strong_transport.h"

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
    : m_(m), travel_(travel), w_(weights), plans_(m, travel, weights.plans) {}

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
    // Our plans leave out the boats and carts we leave alone where the
    // other side, to move, can carry them off: a group cut off by water
    // stays cut off once they are gone.
    Position without;
    const bool lose =
        toMove == m_.enemy && WithoutLoneTransportWithin(travel_, p, gs, m_.enemy, without);
    const double ours = lose ? plans_.Value(without, GroupsOf(m_, without), m_.me, toMove)
                             : plans_.Value(p, gs, m_.me, toMove);
    const double theirs = plans_.Value(p, gs, m_.enemy, toMove);
    return material + ours - w_.fear * theirs;
}

}  // namespace qm::strong
