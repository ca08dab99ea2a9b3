#pragma once

#include <cstdint>

#include "ai/strong_model.h"
#include "ai/strong_plans.h"
#include "ai/strong_travel.h"

namespace qm::strong {

struct EvaluationWeights {
    PlanWeights plans;
    // How much the other side's attacks count against ours: a capable
    // player makes the attacks it has as surely as we make ours.
    double fear = 1.0;
};

// Values a position for the strong opponent's side (Model::me), with `toMove`
// to act next: the worth of what stands on the board, and what the attacks
// each side can bring about are worth to it (Plans). The same for whoever
// plays the other side.
class Evaluator {
  public:
    Evaluator(const Model& m, const Travel& travel, EvaluationWeights weights = {});

    double Evaluate(const Position& p, std::uint8_t toMove) const;
    double Evaluate(const Position& p, const Groups& gs, std::uint8_t toMove) const;

    const Model& model() const { return m_; }
    const EvaluationWeights& weights() const { return w_; }
    double win() const { return w_.plans.win; }
    const Plans& plans() const { return plans_; }
    // The position the decision starts from, which the others differ from
    // by a group or two.
    void SetRoot(const Position& p);

  private:
    const Model& m_;
    EvaluationWeights w_;
    Plans plans_;
    int highGround_ = 0;      // no burning makes or unmakes the highest ground
    bool rootHolds_ = false;  // the position decided on has a group they never beat
};

}  // namespace qm::strong
