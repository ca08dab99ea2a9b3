// The strong opponent's plans on a target that need not wait for them: a
// stack that gathers over several moves beside a group that can sail off
// finds nobody there when it is ready.

#include <gtest/gtest.h>

#include <string>

#include "ai/strong_model.h"
#include "ai/strong_plans.h"
#include "core/terrain.h"
#include "rules/movement.h"
#include "support/board_builder.h"
#include "support/root_plans.h"

namespace qm {
namespace {

using test::CraftedBoard;

constexpr int kTheirBoat = 20;

struct Attack {
    int moves = -1;  // none
    double value = 0;
};

// Our best attack on the group at (10, 5), with open water from column
// `waterX` on, and our four friends in column `fromX`, one a square (each
// joining the others takes a move) or all on (fromX, 5).
Attack BestOn(int fromX, bool boat, int waterX, bool together = false) {
    CraftedBoard b;
    for (int x = waterX; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            b.SetTerrain(x, y, kOcean);
        }
    }
    b.Put(14, {"Reserve", "R1", 1, 1, 1, 30}, 1, 10);
    b.Put(15, {"Reserve", "R2", 2, 1, 1, 30}, 1, 1);
    for (int entry = 1; entry <= 4; ++entry) {
        b.Put(entry, {"Friend", "F" + std::to_string(entry), 1, 6, 5, 5}, fromX,
              together ? 5 : 3 + entry);
    }
    b.Put(5, {"Prey", "P", 2, 2, 2, 8}, 10, 5);
    if (boat) {
        b.Place(kTheirBoat, 10, 5);
        EXPECT_TRUE(IsBoat(b.Unit(kTheirBoat)));
    }
    test::RootPlans root(b.w.g);
    auto& [m, p, gs, travel, plans] = root;
    Attack best;
    for (const strong::Plans::Best& why : plans.Explain(p, gs, 1, 1)) {
        if (why.target == strong::SquareIndex(10, 5)) {
            best = {why.moves, why.value};
        }
    }
    return best;
}

TEST(StrongTargetFlight, AGatheringOfSeveralMovesCountsLittleOnAGroupThatSailsOff) {
    const Attack walks = BestOn(9, false, 11);
    const Attack sails = BestOn(9, true, 11);
    ASSERT_GE(walks.moves, 3);
    ASSERT_EQ(sails.moves, walks.moves);
    EXPECT_LT(sails.value, 0.6 * walks.value)
        << "the group with its boat is not there when the stack is";

    // Its boat is no help to it where no water is within one move.
    const Attack inland = BestOn(9, true, 17);
    ASSERT_EQ(inland.moves, walks.moves);
    EXPECT_GT(inland.value, 0.9 * BestOn(9, false, 17).value);

    // Our stack that walks up and attacks in one move: the group may sail
    // off first, but then it has gone, which is what the threat is for.
    const Attack nearWalks = BestOn(3, false, 11, true);
    const Attack nearSails = BestOn(3, true, 11, true);
    ASSERT_LE(nearWalks.moves, 1);
    ASSERT_EQ(nearSails.moves, nearWalks.moves);
    EXPECT_GT(nearSails.value, 0.9 * nearWalks.value);
}

}  // namespace
}  // namespace qm
