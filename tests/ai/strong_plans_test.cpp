// What the strong opponent's plans count of the other side's attacks
// beyond the best one: a side attacks once a turn, but a group of ours
// that cannot get out of the way is taken in its turn all the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "ai/strong_model.h"
#include "ai/strong_plans.h"
#include "core/terrain.h"
#include "support/board_builder.h"
#include "support/root_plans.h"

namespace qm {
namespace {

using test::CraftedBoard;

TEST(StrongPlans, TheOtherSidesAttacksOnGroupsThatCannotGetAwayCountInFull) {
    struct Case {
        const char* what;
        bool islet;    // ours on three squares of land in the ocean, without a boat
        double share;  // of the other side's second attack in the value of its attacks
    };
    const Case cases[] = {
        {"two of ours in the open", false, 0.3},
        {"two of ours cut off on an islet", true, 1.0},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        if (c.islet) {
            for (int x = 1; x <= kBoardColumns; ++x) {
                for (int y = 1; y <= kBoardRows; ++y) {
                    b.SetTerrain(x, y, kOcean);
                }
            }
            for (int y = 4; y <= 6; ++y) {
                b.SetTerrain(5, y, kPlain);
            }
            b.SetTerrain(18, 10, kPlain);
        }
        // Ours (the side to move) and a reserve of theirs that nobody beats.
        b.Put(1, {"Single", "S1", 1, 3, 1, 3}, 5, 4);
        b.Put(2, {"Single", "S2", 1, 3, 1, 4}, 5, 6);
        b.Put(3, {"Reserve", "R", 2, 1, 0, 30}, 18, 10);
        // Their stack on its boat, one move from either of ours.
        b.Put(4, {"Raider", "RA", 2, 3, 10, 10}, 7, 5);
        b.Put(5, {"Raider", "RB", 2, 3, 10, 10}, 7, 5);
        b.Put(6, {"Boat", "BT", 0, 0, 0, 0}, 7, 5);
        b.Redraw();
        test::RootPlans root(b.w.g);
        auto& [m, p, gs, travel, plans] = root;
        std::vector<double> attacks;
        for (const strong::Plans::Best& best : plans.Explain(p, gs, 2, 1)) {
            attacks.push_back(best.value);
        }
        ASSERT_EQ(attacks.size(), 2u) << c.what;
        std::sort(attacks.begin(), attacks.end(), std::greater<>());
        EXPECT_GT(attacks.at(1), 0) << c.what;
        EXPECT_NEAR(plans.Value(p, gs, 2, 1), attacks.at(0) + c.share * attacks.at(1), 1e-9)
            << c.what;
    }
}

}  // namespace
}  // namespace qm
