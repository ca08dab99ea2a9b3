/*
 * Checks on one small position which squares count as occupied and which as held by an enemy, seen
 * from either side.
 */
#include "ai/occupancy.h"

#include <gtest/gtest.h>

#include "position_builder.h"

namespace qm {
namespace {

// A boat blocks a square for both sides but is an enemy to neither. The square (9, 9) must read as
// empty, although the killed unit there still has its row.
TEST(Occupancy, BoatsOccupyButAreNobodysEnemy) {
    GameState g;
    test::PositionBuilder b(g);
    b.Unit(1, 3, 3, 3, 3, 3);
    b.Unit(2, 5, 5, 3, 3, 3);
    b.Boat(7, 7);
    const int killed = b.Unit(2, 9, 9, 3, 3, 3);
    g.Units.at(killed).X = 0;  // killed units keep their Y

    struct Case {
        int x, y;
        bool occupied, enemyOfSide1, enemyOfSide2;
    };
    const Case cases[] = {
        {3, 3, true, false, true},   {5, 5, true, true, false},   {7, 7, true, false, false},
        {9, 9, false, false, false}, {4, 4, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOccupied(g, c.x, c.y), c.occupied) << c.x << ", " << c.y;
        EXPECT_EQ(IsEnemyAt(g, c.x, c.y, 1), c.enemyOfSide1) << c.x << ", " << c.y;
        EXPECT_EQ(IsEnemyAt(g, c.x, c.y, 2), c.enemyOfSide2) << c.x << ", " << c.y;
    }
}

}  // namespace
}  // namespace qm
