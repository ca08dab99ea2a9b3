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
// wins. What the rock may come to, or who may come to it, changes that.
TEST(StrongLock, NoAttackCanBeWonWhereverTheOtherSideMayStand) {
    constexpr int kLoneBoat = 19;
    enum class Boat { None, BesideTheIslet, FarOff };
    struct Case {
        const char* what;
        bool mountain;  // far off, at (2, 2)
        bool islet;     // the rock on a forest ringed by ocean
        Boat boat;      // alone
        int friendAttack;
        bool friendCutOff;  // on an islet of his own
        bool neverWins;
    };
    const Case cases[] = {
        {"open ground only", false, false, Boat::None, 0, false, true},
        {"a mountain it may stand beside", true, false, Boat::None, 0, false, false},
        {"a mountain beyond the water", true, true, Boat::None, 0, false, true},
        {"a mountain beyond the water, a boat beside", true, true, Boat::BesideTheIslet, 0, false,
         false},
        {"a mountain beyond the water, a boat out of reach", true, true, Boat::FarOff, 0, false,
         true},
        {"a friend: 14 against 7", false, false, Boat::None, 4, false, false},
        {"a friend cut off", false, false, Boat::None, 4, true, true},
    };
    const auto ringWithOcean = [](CraftedBoard& b, int x0, int y0) {
        for (int x = x0 - 1; x <= x0 + 1; ++x) {
            for (int y = y0 - 1; y <= y0 + 1; ++y) {
                if (x != x0 || y != y0) {
                    b.SetTerrain(x, y, kOcean);
                }
            }
        }
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        b.Put(1, {"Blade", "B", 1, 3, 10, 5}, 8, 5);
        if (c.friendAttack > 0) {
            b.Put(2, {"Friend", "F", 1, 3, static_cast<std::uint8_t>(c.friendAttack), 5}, 4, 8);
            if (c.friendCutOff) {
                ringWithOcean(b, 4, 8);
            }
        }
        b.Put(3, {"Rock", "R", 2, 3, 3, 7}, 12, 5);
        if (c.mountain) {
            b.SetTerrain(2, 2, kMountain);
        }
        if (c.islet) {
            b.SetTerrain(12, 5, kForest);  // 9 there
            ringWithOcean(b, 12, 5);
        }
        if (c.boat != Boat::None) {
            const bool beside = c.boat == Boat::BesideTheIslet;
            b.Place(kLoneBoat, beside ? 13 : 16, beside ? 5 : 9);
            ASSERT_TRUE(IsBoat(b.Unit(kLoneBoat)));
        }
        EXPECT_EQ(BrightpawNeverWins(b), c.neverWins) << c.what;
    }
}

}  // namespace
}  // namespace qm
