/*
 * Checks the data at the core of a game: the default GameState, the layout of its terrain array,
 * the standard terrain rules and the queries for who stands on a square. LocationOfPeople collects
 * the entry numbers on a square, and SumUnits takes such a list and adds up the values of those
 * units.
 */
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/terrain.h"

namespace qm {
namespace {

TEST(GameState, FreshStateIsEmptyButForTheFortressName) {
    const GameState g;
    EXPECT_EQ(g.FortressName, "Duskrock");
    EXPECT_EQ(g.ScenarioId, 0);
    EXPECT_EQ(g.CurrentSide, 0);
    for (std::uint8_t b : g.Terrain.bytes()) {
        ASSERT_EQ(b, 0);
    }
    for (const TerrainRule& row : g.TerrainRules) {
        EXPECT_EQ(row, TerrainRule{});
    }
    for (const UnitRecord& u : g.Units) {
        EXPECT_EQ(u, UnitRecord{});
    }
    EXPECT_FALSE(g.DetailsMode || g.MoveMode || g.AttackMode || g.AttackGuard);
    EXPECT_FALSE(g.ReturnToLauncher || g.EndOnUnload);
    EXPECT_TRUE(g.SelectedUnits.empty());
}

TEST(TerrainMap, ElementOfASquareIsXPlus19TimesY) {
    GameState g;
    const std::pair<int, int> squares[] = {{0, 0}, {1, 1}, {18, 1}, {1, 10}, {18, 10}, {0, 10}};
    // The codes run from 1 to 6, one for each square, so a value that lands in the wrong element
    // shows. Square (18, 10) is the last element: 18 + 19 * 10 = 208.
    std::uint8_t code = 1;
    for (auto [x, y] : squares) {
        g.Terrain.at(x, y) = code;
        EXPECT_EQ(g.Terrain.bytes()[static_cast<std::size_t>(x + 19 * y)], code);
        ++code;
    }
    EXPECT_EQ(TerrainMap::kSize, 209);
}

TEST(TerrainMap, OutsideTheArraysIsAnError) {
    GameState g;
    // This would be element 18 + 19 * 11 = 227; the next one, 19 + 19 * 10 = 209, is the first
    // past the end.
    EXPECT_THROW(g.Terrain.at(18, 11), std::out_of_range);
    EXPECT_THROW(g.Terrain.at(19, 10) = 1, std::out_of_range);
}

TEST(TerrainRules, InitFillsTheStandardRowsOnly) {
    TerrainRuleTable rules{};
    // A mark in a row beyond the standard ones tells a row that was left alone from one that was
    // reset.
    rules[kFortress].Description = "kept";
    InitTerrainRules(rules);
    // The index in both lists is the terrain code, from 0 to kForest.
    const std::uint8_t costs[] = {1, 5, 1, 1, 3, 2, 2};
    const std::uint8_t defense[] = {0, 2, 2, 0, 1, 0, 2};
    for (int k = 0; k <= kForest; ++k) {
        EXPECT_EQ(rules[k].MoveCost, costs[k]) << k;
        EXPECT_EQ(rules[k].DefenseBonus, defense[k]) << k;
        EXPECT_EQ(rules[k].AttackDownBonus, k == kMountain ? 3 : 0) << k;
        EXPECT_TRUE(rules[k].DirectAttack) << k;
        EXPECT_EQ(rules[k].NeedsBoat, k == kOcean || k == kStream) << k;
        EXPECT_FALSE(rules[k].Description.empty()) << k;
    }
    EXPECT_EQ(rules[kFortress].Description, "kept");
    EXPECT_EQ(rules[kAbbey], TerrainRule{});
}

class Occupants : public ::testing::Test {
  protected:
    // Name and code stay empty, since the queries tested here work from position, side and the
    // three values.
    void Place(int entry, int x, int y, std::uint8_t side, std::uint8_t m = 0, std::uint8_t a = 0,
               std::uint8_t d = 0) {
        UnitRecord& u = g.Units[static_cast<std::size_t>(entry)];
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Side = side;
        u.Mobility = m;
        u.Attack = a;
        u.Defense = d;
    }
    GameState g;
};

TEST_F(Occupants, ListedInRosterOrderWithTheLivingCounted) {
    // The entries are placed out of order, so 3, 11, 20 shows that the list follows the roster and
    // not the order of placing.
    Place(20, 4, 7, 0);
    Place(3, 4, 7, 2);
    Place(11, 4, 7, 1);
    Place(12, 4, 8, 1);
    Place(13, 0, 7, 1);  // off the board, whatever its Y
    const SquareOccupants o = LocationOfPeople(g, 4, 7);
    EXPECT_EQ(o.entries, (std::vector<std::uint8_t>{3, 11, 20}));
    EXPECT_EQ(o.count, 3);
    // Entry 20 has side 0: it is one of the three occupants but not one of the living.
    EXPECT_EQ(o.living, 2);
    EXPECT_EQ(LocationOfPeople(g, 5, 5).count, 0);
}

TEST_F(Occupants, SumsAddEveryEntryTransportPiecesIncluded) {
    Place(1, 2, 2, 1, 3, 4, 2);
    Place(2, 2, 2, 1, 2, 5, 5);
    Place(19, 2, 2, 0, 3, 5, 4);  // an armed boat counts like anyone
    const UnitSums sums = SumUnits(g, LocationOfPeople(g, 2, 2).entries);
    // Mobility is 3 + 2 + 3 = 8, attack 4 + 5 + 5 = 14 and defense 2 + 5 + 4 = 11.
    EXPECT_EQ(sums, (UnitSums{8, 14, 11}));
    EXPECT_EQ(SumUnits(g, {}), UnitSums{});
}

}  // namespace
}  // namespace qm
