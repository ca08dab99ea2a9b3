/*
 * Runs the same checks over the data of scenarios 1 to 12: roster, abilities, building squares,
 * terrain key, texts and stored unit counts. The fixture looks up the ScenarioDefinition and also
 * sets the scenario up on a cleared board, so a test can compare the catalogue with the resulting
 * GameState and BoardView. A last test covers ids and codes that belong to no scenario.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/board_view.h"
#include "scenarios/scenario_catalogue.h"
#include "scenarios/scenario_texts.h"

namespace qm {
namespace {

class EveryScenario : public ::testing::TestWithParam<int> {
  protected:
    // Runs before each test. The pointer is asserted first because the test bodies dereference s,
    // and a fatal failure here makes GoogleTest skip the body. Clearing the board and filling the
    // terrain rules must come before SetUpScenario, which writes the scenario's own values over
    // them.
    void SetUp() override {
        id = static_cast<std::uint8_t>(GetParam());
        s = FindScenario(id);
        ASSERT_NE(s, nullptr);
        ClearBoard(g, v);
        InitTerrainRules(g.TerrainRules);
        SetUpScenario(g, v, id);
    }
    std::uint8_t id = 0;
    const ScenarioDefinition* s = nullptr;
    GameState g;
    BoardView v;
};

TEST_P(EveryScenario, RosterHasCharactersBeforeTransportPieces) {
    // Fatal, because the loop indexes the roster with u - 1: the catalogue counts from 0 while
    // g.Units counts from 1, so entry 1 is roster[0].
    ASSERT_EQ(s->roster.size(), 24u);
    bool transportSeen = false;
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units[u];
        EXPECT_EQ(s->roster[u - 1].no, u);
        EXPECT_EQ(unit.Code.size(), 3u) << "entry " << u;
        EXPECT_NE(unit.Code[0], ' ') << "entry " << u;
        EXPECT_FALSE(unit.Name.empty()) << "entry " << u;
        EXPECT_TRUE(IsBoardSquare(unit.X, unit.Y)) << "entry " << u << " starts off the board";
        // Side 0 marks a transport piece. Characters must all come first, because the counting
        // loop in CountsAreTheStoredValuesNotARecount stops at the first entry with side 0 and
        // would miss a character behind it.
        if (unit.Side == 0) {
            transportSeen = true;
            EXPECT_TRUE(unit.Name == "Boat" || unit.Name == "Cart") << "entry " << u;
        } else {
            EXPECT_FALSE(transportSeen) << "character " << u << " after a transport piece";
            EXPECT_LE(unit.Side, 2) << "entry " << u;
        }
    }
}

TEST_P(EveryScenario, AbilitiesAreTheKnownCodes) {
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units[u];
        // Only three pairs are accepted: 0 and 0, 811 and 0, or 961 and 602. A new ability has to
        // be added here as well.
        const bool none = unit.Special1 == 0 && unit.Special2 == 0;
        const bool flier = unit.Special1 == 811 && unit.Special2 == 0;
        const bool climber = unit.Special1 == 961 && unit.Special2 == 602;
        EXPECT_TRUE(none || flier || climber) << "entry " << u;
    }
}

// Compares in both directions: a building on the map that is not in the catalogue fails, and so
// does a listed square without its building. Sets make the order of the lists irrelevant.
TEST_P(EveryScenario, BuildingSquaresMatchTheCatalogue) {
    std::set<std::pair<int, int>> fortress, abbey;
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            const auto code = g.TerrainAt(x, y);
            ASSERT_LE(code, kAbbey);
            if (code == kFortress) {
                fortress.insert({x, y});
            } else if (code == kAbbey) {
                abbey.insert({x, y});
            }
        }
    }
    std::set<std::pair<int, int>> wantFortress, wantAbbey;
    for (const Square& sq : s->fortressSquares) {
        wantFortress.insert({sq.x, sq.y});
    }
    for (const Square& sq : s->abbeySquares) {
        wantAbbey.insert({sq.x, sq.y});
    }
    EXPECT_EQ(fortress, wantFortress);
    EXPECT_EQ(abbey, wantAbbey);
}

TEST_P(EveryScenario, SavedSquaresAreItsBuildingSquares) {
    std::set<std::pair<int, int>> saved, buildings;
    for (const Square& sq : s->savedSquares) {
        // insert reports false in second when the square is already in the set, so this catches
        // duplicates that the final comparison of sets would hide.
        EXPECT_TRUE(saved.insert({sq.x, sq.y}).second) << "listed twice";
    }
    for (const auto* list : {&s->fortressSquares, &s->abbeySquares}) {
        for (const Square& sq : *list) {
            buildings.insert({sq.x, sq.y});
        }
    }
    if (id == 9) {
        // Its own fortress square is not saved.
        ASSERT_EQ(s->fortressSquares.size(), 1u);
        buildings.erase({s->fortressSquares[0].x, s->fortressSquares[0].y});
    }
    EXPECT_EQ(saved, buildings);
}

TEST_P(EveryScenario, KeyShowsExactlyTheBuildingsOfTheMap) {
    EXPECT_EQ(v.lblTerrKey[kFortress].visible, !s->fortressSquares.empty());
    EXPECT_EQ(v.lblTerrKey[kAbbey].visible, !s->abbeySquares.empty());
    EXPECT_EQ(v.cmdSeeTerDet[kAbbey].visible, v.lblTerrKey[kAbbey].visible);
    // The move cost tells whether the rule row was filled in: it must stay 0 when the map has no
    // such building.
    EXPECT_EQ(g.TerrainRules[kFortress].MoveCost != 0, !s->fortressSquares.empty());
    EXPECT_EQ(g.TerrainRules[kAbbey].MoveCost != 0, !s->abbeySquares.empty());
    EXPECT_EQ(g.TerrainRules[kFortress].AttackDownBonus, 0);
    EXPECT_EQ(g.TerrainRules[kAbbey].AttackDownBonus, 0);
    if (!s->fortressSquares.empty()) {
        EXPECT_EQ(v.lblTerrKey[kFortress].caption, g.FortressName);
    }
}

TEST_P(EveryScenario, OnlyGorseholdHasABurnableFortress) {
    // The name alone is not enough, since a GameState that no scenario has touched already holds
    // "Duskrock". The map must also have a fortress square.
    EXPECT_EQ(g.FortressName == "Duskrock" && !s->fortressSquares.empty(), id == 7);
}

TEST_P(EveryScenario, CatalogueNamesAreConsistent) {
    EXPECT_EQ(ScenarioIdOfCode(s->code), id);
    EXPECT_GE(std::string(s->code).size(), 2u);
    // The two titles are equal except in scenario 11, where they must differ.
    EXPECT_EQ(std::string(s->captionTitle) == s->title, id != 11);
}

TEST_P(EveryScenario, VictoryTextsAreWritten) {
    EXPECT_GT(g.VictoryText[1].size(), 40u);
    EXPECT_GT(g.VictoryText[2].size(), 40u);
    EXPECT_EQ(g.VictoryText[1].find('\r'), std::string::npos);
    EXPECT_NE(g.VictoryText[1], g.VictoryText[2]);
    const std::string background = TextsOfScenario(id).background;
    EXPECT_GE(background.size(), 90u);
    EXPECT_LE(background.size(), 300u);
}

// Keeps the stored counts as they are in the data. In scenarios 4, 6 and 11 at least one side's
// stored count differs from the number of characters in the roster, and in the others both agree,
// so replacing the stored values with a recount would fail here.
TEST_P(EveryScenario, CountsAreTheStoredValuesNotARecount) {
    int counted[3] = {0, 0, 0};
    for (int u = 1; u <= kRosterSize && g.Units[u].Side != 0; ++u) {
        ++counted[g.Units[u].Side];
    }
    const bool differs = counted[1] != g.UnitsOnBoard[1] || counted[2] != g.UnitsOnBoard[2];
    EXPECT_EQ(differs, id == 4 || id == 6 || id == 11)
        << counted[1] << "/" << counted[2] << " on the board, stored " << int{g.UnitsOnBoard[1]}
        << "/" << int{g.UnitsOnBoard[2]};
}

TEST_P(EveryScenario, SecondSetUpOnAClearedStateKeepsNothingOfTheFirst) {
    GameState fresh;
    BoardView freshView;
    ClearBoard(fresh, freshView);
    InitTerrainRules(fresh.TerrainRules);
    SetUpScenario(fresh, freshView, id);

    // Another scenario first, then this one on a new state, as every load does.
    const std::uint8_t other = static_cast<std::uint8_t>(id % kScenarioCount + 1);
    // This state is not compared with anything. It is there so that data kept outside the two
    // arguments of SetUpScenario would show up as a difference in the second state.
    GameState first;
    BoardView firstView;
    SetUpScenario(first, firstView, other);
    GameState second;
    BoardView secondView;
    ClearBoard(second, secondView);
    InitTerrainRules(second.TerrainRules);
    SetUpScenario(second, secondView, id);

    EXPECT_EQ(second.Units, fresh.Units);
    EXPECT_EQ(second.Terrain, fresh.Terrain);
    EXPECT_EQ(second.TerrainRules, fresh.TerrainRules);
    EXPECT_EQ(second.FortressName, fresh.FortressName);
    for (int k = 7; k <= 8; ++k) {
        EXPECT_EQ(secondView.lblTerrKey[k].visible, freshView.lblTerrKey[k].visible);
        EXPECT_EQ(secondView.lblTerrKey[k].top, freshView.lblTerrKey[k].top);
    }
}

// The end of Range is exclusive, so this gives ids 1 to 12.
INSTANTIATE_TEST_SUITE_P(Scenarios, EveryScenario, ::testing::Range(1, 13));

TEST(ScenarioCatalogue, UnknownIdsSetNothingUp) {
    // The values on either side of the valid range, and the largest one a byte can hold.
    for (int id : {0, 13, 255}) {
        GameState g;
        BoardView v;
        SetUpScenario(g, v, static_cast<std::uint8_t>(id));
        EXPECT_EQ(g.Units, GameState{}.Units);
        EXPECT_EQ(g.FortressName, "Duskrock");
        EXPECT_EQ(FindScenario(static_cast<std::uint8_t>(id)), nullptr);
    }
    // Codes are matched with their case, so "gh" is unknown while "GH" is 7. The answer 0 means no
    // scenario.
    EXPECT_EQ(ScenarioIdOfCode("gh"), 0);
    EXPECT_EQ(ScenarioIdOfCode(""), 0);
    EXPECT_EQ(ScenarioIdOfCode("GH"), 7);
}

}  // namespace
}  // namespace qm
