#pragma once

#include <vector>

#include "ai/move_choice.h"
#include "ai/strong_actions.h"
#include "ai/strong_model.h"
#include "ai/strong_odds.h"

namespace qm::strong {

// One way an action can turn out, with its chance.
struct Outcome {
    double probability = 0;
    Position position;
};

// A roll of `odds` by the group on `from` against `target`: a win kills the
// characters there and may cost the attacker its weakest one, a loss costs
// it that one.
void AddRolls(const Model& m, const Position& p, Sq from, Sq target, const RollOdds& odds,
              std::vector<Outcome>& out);

// The ways our action can turn out.
std::vector<Outcome> OutcomesOf(const Model& m, const Position& p, const StrongAction& a);

// The classic opponent's move played out: the whole square walks its path;
// a last step into our square is a direct attack that wins, ties or loses,
// and the classic opponent gives up the first entry of its square.
std::vector<Outcome> ClassicOutcomes(const Model& m, const Position& p, const ComputerMove& move);

}  // namespace qm::strong
