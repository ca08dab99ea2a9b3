/*
 * Checks BoardView, which holds the window's controls and squares as plain data, and the functions
 * that draw a GameState into it. The tests set terrain and units on the state, then call
 * PaintSquare, DrawBoard or AppendUnitCode to carry them over to the squares. Colours and unit
 * codes are cleared separately, by ClearBoard and ClearSquareText.
 */
#include <gtest/gtest.h>

#include "core/board_view.h"

namespace qm {
namespace {

TEST(BoardView, WindowStartsWithTheBuildingKeysHidden) {
    const BoardView v;
    for (int k = 0; k < kTerrainCount; ++k) {
        // The keys after kForest already have their place and caption but start hidden.
        EXPECT_EQ(v.lblTerrKey[k].visible, k <= kForest) << k;
        EXPECT_EQ(v.cmdSeeTerDet[k].visible, k <= kForest) << k;
        // The keys stand 360 apart, so key 2 is at 120 + 720 = 840.
        EXPECT_EQ(v.lblTerrKey[k].top, 120 + 360 * k) << k;
        EXPECT_EQ(v.cmdSeeTerDet[k].caption, "...");
        EXPECT_EQ(v.lblTerrKey[k].caption, LookOfTerrain(static_cast<std::uint8_t>(k)).name);
    }
    EXPECT_EQ(v.lblTerrKey[kFortress].caption, "Duskrock");
    EXPECT_FALSE(v.cmdDoneSel.visible);
    EXPECT_FALSE(v.fraQuickDetails.visible);
    EXPECT_FALSE(v.lblTerrainDescription.visible);
    EXPECT_FALSE(v.shpHighlight.visible);
    EXPECT_FALSE(v.tmrAI.enabled);
    EXPECT_EQ(v.cmdMove.caption, "&Move");
    EXPECT_EQ(v.cmdAttack.caption, "&Attack");
    EXPECT_EQ(v.lblDetailMore.caption, "Current Items:");
    EXPECT_EQ(v.caption, "Quillmark");
    for (int k = 1; k <= kItemBoxes; ++k) {
        EXPECT_FALSE(v.chkItems[k].visible) << k;
    }
}

TEST(BoardView, CheckBoxesStandInTwoColumnsWithTheEleventhCentredBelow) {
    const BoardView v;
    const int tops[] = {120, 600, 1080, 1560, 2040};
    // Boxes 1 to 5 fill the left column and 6 to 10 the right, so boxes 2 and 7 share the top 600.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(v.chkItems[1 + i].left, 120);
        EXPECT_EQ(v.chkItems[6 + i].left, 1080);
        EXPECT_EQ(v.chkItems[1 + i].top, tops[i]);
        EXPECT_EQ(v.chkItems[6 + i].top, tops[i]);
    }
    // 600 lies midway between the two columns at 120 and 1080.
    EXPECT_EQ(v.chkItems[11].left, 600);
    EXPECT_EQ(v.chkItems[11].top, 2400);
}

TEST(BoardView, GeometryOfCellsAndHighlight) {
    EXPECT_EQ(CellLeft(1), 120);
    EXPECT_EQ(CellLeft(18) + kCellWidth, 13095);
    EXPECT_EQ(CellTop(10) + kCellHeight, 9735);
    // The highlight starts 5 to the left of its cell, 115 against 120. From column 1 to 18 it
    // moves 12240, or 17 steps of 720, and from row 1 to 10 it moves 8640, or 9 steps of 960.
    EXPECT_EQ(HighlightLeft(1), 115);
    EXPECT_EQ(HighlightTop(1), 105);
    EXPECT_EQ(HighlightLeft(18), 12355);
    EXPECT_EQ(HighlightTop(10), 8745);
}

TEST(BoardView, PaintSquareUsesTheTerrainColours) {
    struct Case {
        std::uint8_t code;
        Rgb background, text;
    };
    // Codes 9 and 255 must come out black on black, unlike 0 to 8.
    const Case cases[] = {
        {0, {255, 255, 255}, {0, 0, 128}}, {1, {128, 128, 0}, {255, 255, 128}},
        {2, {0, 0, 255}, {255, 255, 255}}, {3, {0, 255, 255}, {64, 64, 0}},
        {4, {255, 255, 0}, {64, 0, 0}},    {5, {64, 64, 0}, {255, 128, 0}},
        {6, {0, 128, 0}, {0, 0, 128}},     {7, {128, 0, 0}, {255, 224, 192}},
        {8, {192, 0, 0}, {255, 255, 255}}, {9, {0, 0, 0}, {0, 0, 0}},
        {255, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        GameState g;
        BoardView v;
        g.Terrain.at(3, 4) = c.code;
        PaintSquare(v, g, 3, 4);
        EXPECT_EQ(v.cell(3, 4).background, c.background) << int{c.code};
        EXPECT_EQ(v.cell(3, 4).foreground, c.text) << int{c.code};
    }
}

TEST(BoardView, OperationsOutsideTheBoardDoNothing) {
    GameState g;
    BoardView v;
    const BoardView before = v;
    PaintSquare(v, g, 0, 3);
    PaintSquare(v, g, 19, 3);
    ClearSquareText(v, 0, 1);
    ClearSquareText(v, 19, 1);
    // X is 0, so the unit is off the board even though its Y of 4 is a valid row.
    g.Units[5] = {"Off", "OFF", 1, 0, 4};
    AppendUnitCode(v, g, 5);
    // The text of the whole board is compared, since a wrong index could write into some other
    // square.
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            EXPECT_EQ(v.cell(x, y).text, before.cell(x, y).text);
        }
    }
}

TEST(BoardView, CodesKeepTheirBlanksAndTheOrderOfAppending) {
    GameState g;
    BoardView v;
    g.Units[2] = {"Shrews", "S  ", 1, 6, 2};
    g.Units[1] = {"Sea Rats", "SR1", 2, 6, 2};
    g.Units[3] = {"Boat", "BT ", 0, 6, 2};
    // DrawBoard appends by entry number, not in the order the units were set above. Each code
    // keeps its three characters and gets two blanks, so three units make 15 characters.
    DrawBoard(v, g);
    EXPECT_EQ(v.cell(6, 2).text, "SR1  S    BT   ");
    ClearSquareText(v, 6, 2);
    // Appending by hand follows the order of the calls, so entry 3 now comes before entry 2.
    AppendUnitCode(v, g, 3);
    AppendUnitCode(v, g, 2);
    EXPECT_EQ(v.cell(6, 2).text, "BT   S    ");
}

TEST(BoardView, ClearingTheBoardResetsColoursButNotTexts) {
    GameState g;
    BoardView v;
    g.Terrain.at(2, 2) = kForest;
    g.Units[1] = {"Otters", "O  ", 1, 2, 2};
    DrawBoard(v, g);
    ClearBoard(g, v);
    // ClearBoard changes the state as well as the view: the terrain itself goes back to 0.
    EXPECT_EQ(g.TerrainAt(2, 2), 0);
    EXPECT_EQ(v.cell(2, 2).background, (Rgb{255, 255, 255}));
    EXPECT_EQ(v.cell(2, 2).foreground, (Rgb{0, 0, 128}));
    EXPECT_EQ(v.cell(2, 2).text, "O    ");
}

}  // namespace
}  // namespace qm
