#pragma once

#include <vector>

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

// `movers` of `side` walk to `at` and run into `target`: the roll is made
// with everyone standing on `at`, and a win takes the movers in.
void AddMoveAndRoll(const Model& m, const Position& p, const std::vector<std::uint8_t>& movers,
                    std::uint8_t side, Sq at, Sq target, const RollOdds& odds,
                    std::vector<Outcome>& out);

// The ways our action can turn out.
std::vector<Outcome> OutcomesOf(const Model& m, const Position& p, const StrongAction& a);

}  // namespace qm::strong
