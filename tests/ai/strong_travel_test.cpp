// The strong opponent's travel costs and what its plans make of them: a
// move takes a step only where its mobility pays for it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/strong_model.h"
#include "ai/strong_plans.h"
#include "ai/strong_travel.h"
#include "core/terrain.h"
#include "support/board_builder.h"
#include "support/root_plans.h"

namespace qm {
namespace {

using test::CraftedBoard;

// A wall of `terrain` across the whole board in each of `columns`.
void Wall(CraftedBoard& b, std::initializer_list<int> columns, std::uint8_t terrain) {
    for (int x : columns) {
        for (int y = 1; y <= kBoardRows; ++y) {
            b.SetTerrain(x, y, terrain);
        }
    }
}

TEST(StrongTravel, AMoveTakesOnlyTheStepsItsMobilityPaysFor) {
    struct Case {
        const char* what;
        std::vector<int> sand;      // columns of sand, 3 a step
        std::vector<int> mountain;  // columns of mountain, 5 a step
        int mobility;
        int toX;  // from (3, 5) along row 5
        int moves;
    };
    const Case cases[] = {
        {"open ground", {}, {}, 3, 9, 2},
        {"a ridge too dear for any step of it", {}, {5}, 3, 7, 1000},
        {"a ridge too dear for one of mobility 4 as well", {}, {5}, 4, 7, 1000},
        {"a ridge that mobility 6 climbs", {}, {5}, 6, 7, 2},
        {"sand for mobility 2, whose every step is dearer", {4, 5}, {}, 2, 7, 1000},
        {"sand for mobility 3", {4, 5}, {}, 3, 7, 3},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        for (int x : c.sand) {
            Wall(b, {x}, kSand);
        }
        for (int x : c.mountain) {
            Wall(b, {x}, kMountain);
        }
        const strong::Model m = strong::ModelOf(b.w.g);
        const strong::Position p = strong::PositionOf(b.w.g);
        const strong::Travel travel(m, p);
        const strong::Walker w = strong::Within(strong::Walker{}, c.mobility);
        EXPECT_EQ(
            travel.Moves(w, c.mobility, strong::SquareIndex(3, 5), strong::SquareIndex(c.toX, 5)),
            c.moves)
            << c.what;
    }
}

// A wall that none of them can cross alone: friends who join can where
// their mobility together pays for a step of it, and their plans count the
// attack across it with all of them; one alone has none.
TEST(StrongTravel, FriendsWhoJoinCrossAWallNoneOfThemCanCrossAlone) {
    struct Case {
        const char* what;
        std::uint8_t wall;
        std::vector<int> mobilities;  // of friends of attack 9 behind the wall
        int attack;                   // of the best attack on the prey; 0 for none
    };
    const Case cases[] = {
        {"one alone at a ridge", kMountain, {3}, 0},
        {"two at a ridge, 3 and 3", kMountain, {3, 3}, 18},
        {"two at a ridge, 1 and 3", kMountain, {1, 3}, 0},
        {"two at a wood, 1 and 3", kForest, {1, 3}, 18},
    };
    for (const Case& c : cases) {
        CraftedBoard b;
        // Reserves that attack no one, so that no kill ends the game.
        b.Put(14, {"Reserve", "R1", 1, 1, 0, 30}, 1, 10);
        b.Put(15, {"Reserve", "R2", 2, 1, 0, 30}, 18, 10);
        Wall(b, {8}, c.wall);
        for (std::size_t k = 0; k < c.mobilities.size(); ++k) {
            b.Put(static_cast<int>(1 + k),
                  {"Friend", "F" + std::to_string(k), 1,
                   static_cast<std::uint8_t>(c.mobilities.at(k)), 9, 5},
                  7, static_cast<int>(4 + 2 * k));
        }
        b.Put(3, {"Prey", "P", 2, 3, 1, 2}, 10, 5);
        test::RootPlans root(b.w.g);
        auto& [m, p, gs, travel, plans] = root;
        int attack = 0;
        for (const strong::Plans::Best& best : plans.Explain(p, gs, 1, 1)) {
            if (best.target == strong::SquareIndex(10, 5)) {
                attack = best.attack;
            }
        }
        EXPECT_EQ(attack, c.attack) << c.what;
    }
}

}  // namespace
}  // namespace qm
