// Whether a side can never win an attack against the other side's groups,
// wherever they may walk or sail to.

#include <gtest/gtest.h>

#include "ai/strong_lock.h"
#include "ai/strong_model.h"
#include "rules/movement.h"
#include "support/board_builder.h"

namespace qm {
namespace {

using test::CraftedBoard;

bool BrightpawNeverWins(const CraftedBoard& b) {
    const strong::Model m = strong::ModelOf(b.w.g);
    const strong::Position p = strong::PositionOf(b.w.g);
    return strong::NeverWins(m, p, strong::GroupsOf(m, p), 1);
}

// Our blade, 10 against their rock's 7 on open ground: a margin of 3 never
// wins. What the rock may come to, or what else we have, changes that.
TEST(StrongLock, NoAttackCanBeWonWhereverTheOtherSideMayStand) {
    constexpr int kLoneBoat = 19;
    struct Case {
        const char* what;
        bool mountain;  // far off, at (2, 2)
        bool islet;     // the rock on a forest ringed by ocean
        bool loneBoat;  // on land far off, for whoever walks onto it
        int friendAttack;
        bool neverWins;
    };
    const Case cases[] = {
        {"open ground only", false, false, false, 0, true},
        {"a mountain it may stand beside", true, false, false, 0, false},
        {"a mountain beyond the water", true, true, false, 0, true},
        {"a mountain beyond the water, and a boat", true, true, true, 0, false},
        {"a friend: 14 against 7", false, false, false, 4, false},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        b.Put(1, {"Blade", "B", 1, 3, 10, 5}, 8, 5);
        if (c.friendAttack > 0) {
            b.Put(2, {"Friend", "F", 1, 3, static_cast<std::uint8_t>(c.friendAttack), 5}, 3, 8);
        }
        b.Put(3, {"Rock", "R", 2, 3, 3, 7}, 12, 5);
        if (c.mountain) {
            b.SetTerrain(2, 2, kMountain);
        }
        if (c.islet) {
            b.SetTerrain(12, 5, kForest);  // 9 there
            for (int x = 11; x <= 13; ++x) {
                for (int y = 4; y <= 6; ++y) {
                    if (x != 12 || y != 5) {
                        b.SetTerrain(x, y, kOcean);
                    }
                }
            }
        }
        if (c.loneBoat) {
            b.Place(kLoneBoat, 16, 9);
            ASSERT_TRUE(IsBoat(b.Unit(kLoneBoat)));
        }
        EXPECT_EQ(BrightpawNeverWins(b), c.neverWins) << c.what;
    }
}

}  // namespace
}  // namespace qm
