/*
 * Checks what DefineFortress, DefineAbbey and DefineOwnFortress write into the terrain key and the
 * terrain rule rows. Each BuildingCase holds steps that run on a fresh GameState and BoardView,
 * and one shared body then compares labels, buttons and positions with the wanted KeyState. The
 * plain tests after it cover the rule rows, the fortress name and its caption.
 */
#include <gtest/gtest.h>

#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

struct KeyState {
    bool key7, button7, key8, button8;
    // Wanted top of both the abbey label and its button: 3000 when the abbey has its own row, 2640
    // when it takes over the row of the hidden fortress key.
    int top8;
};

struct BuildingCase {
    const char* name;
    // A plain function pointer, so the lambdas in kCases cannot capture anything.
    void (*steps)(GameState&, BoardView&);
    KeyState want;
};

class BuildingSteps : public ::testing::TestWithParam<BuildingCase> {};

TEST_P(BuildingSteps, ShowAndHideTheRightKeys) {
    GameState g;
    BoardView v;
    GetParam().steps(g, v);
    const KeyState& want = GetParam().want;
    EXPECT_EQ(v.lblTerrKey[kFortress].visible, want.key7);
    EXPECT_EQ(v.cmdSeeTerDet[kFortress].visible, want.button7);
    EXPECT_EQ(v.lblTerrKey[kAbbey].visible, want.key8);
    EXPECT_EQ(v.cmdSeeTerDet[kAbbey].visible, want.button8);
    EXPECT_EQ(v.lblTerrKey[kAbbey].top, want.top8);
    EXPECT_EQ(v.cmdSeeTerDet[kAbbey].top, want.top8);
    // Holds in every case, even when the fortress key is hidden, because only the abbey entries
    // change place.
    EXPECT_EQ(v.lblTerrKey[kFortress].top, 2640);
}

const BuildingCase kCases[] = {
    {"FortressKeepingAbbeyKey",
     [](GameState& g, BoardView& v) { DefineFortress(g, v, false); },
     {true, true, true, true, 3000}},
    {"FortressHidingAbbeyKey",
     [](GameState& g, BoardView& v) { DefineFortress(g, v, true); },
     {true, true, false, false, 3000}},
    {"AbbeyInTheFortressRow",
     [](GameState& g, BoardView& v) { DefineAbbey(g, v, true); },
     {false, false, true, true, 2640}},
    {"AbbeyBesideTheFortress",
     [](GameState& g, BoardView& v) { DefineAbbey(g, v, false); },
     {true, true, true, true, 3000}},
    {"FortressThenAbbey",
     [](GameState& g, BoardView& v) {
         DefineFortress(g, v, false);
         DefineAbbey(g, v, false);
     },
     {true, true, true, true, 3000}},
};

INSTANTIATE_TEST_SUITE_P(Keys, BuildingSteps, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuildingRows, FortressAndAbbeyRowsLeaveAttackDownAlone) {
    GameState g;
    BoardView v;
    // The 9 is a marker: it must still be there after both calls, which shows that they leave this
    // field alone.
    g.TerrainRules[kFortress].AttackDownBonus = 9;
    g.TerrainRules[kAbbey].AttackDownBonus = 9;
    DefineFortress(g, v, false);
    DefineAbbey(g, v, false);
    EXPECT_EQ(g.TerrainRules[kFortress],
              (TerrainRule{1, 9, 4, true, false, "1 to move and 4 for defense"}));
    EXPECT_EQ(g.TerrainRules[kAbbey],
              (TerrainRule{1, 9, 4, true, false, "1 to move and 4 for defense"}));
    EXPECT_EQ(g.FortressName, "Juniper Crag");
    EXPECT_EQ(v.lblTerrKey[kFortress].caption, "Juniper Crag");
}

TEST(BuildingRows, OwnFortressWritesTheWholeRowAndItsName) {
    GameState g;
    BoardView v;
    // Here the marker must be gone: the expected row has 0 in its place, so the whole row is
    // replaced.
    g.TerrainRules[kFortress].AttackDownBonus = 9;
    DefineOwnFortress(g, v, 3, "1 to move and 3 defense", "Duskrock");
    EXPECT_EQ(g.TerrainRules[kFortress],
              (TerrainRule{1, 0, 3, true, false, "1 to move and 3 defense"}));
    EXPECT_TRUE(v.lblTerrKey[kFortress].visible);
    EXPECT_TRUE(v.cmdSeeTerDet[kFortress].visible);
    EXPECT_EQ(v.lblTerrKey[kFortress].caption, "Duskrock");
}

}  // namespace
}  // namespace qm
