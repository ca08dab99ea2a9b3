#pragma once

// The strong opponent's plans at the root of a crafted position, with
// everything they refer to kept alive beside them.

#include "ai/strong_model.h"
#include "ai/strong_plans.h"
#include "ai/strong_travel.h"
#include "core/game_state.h"

namespace qm::test {

struct RootPlans {
    explicit RootPlans(const GameState& g)
        : m(strong::ModelOf(g)),
          p(strong::PositionOf(g)),
          gs(strong::GroupsOf(m, p)),
          travel(m, p),
          plans(m, travel) {
        plans.SetRoot(gs);
    }
    RootPlans(const RootPlans&) = delete;
    RootPlans& operator=(const RootPlans&) = delete;

    const strong::Model m;
    const strong::Position p;
    const strong::Groups gs;
    const strong::Travel travel;
    strong::Plans plans;
};

}  // namespace qm::test
