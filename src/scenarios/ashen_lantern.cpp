/*
 * Supplies the Ashen Lantern scenario as fixed tables plus a function that adjusts terrain and
 * key. Roster positions, map digits and the definition's square lists share one grid, x from 1 to
 * 18 and y from 1 to 10, so a change to one may have to be carried into the others. Characters
 * come before the side 0 boats because RecountUnits stops at the first unit of side 0.
 */
#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

// clang-format off
constexpr RosterTable kRoster = {{
//  No  Name                       Code    Sd Mob Att Def  Sp1  Sp2   X   Y
    { 1, "Vexmar Tollin",             "VT",    2,  4,  5,  5,    0,    0, 16,  7},
    { 2, "Mistrelle",                 "MI",    2,  4,  5,  5,    0,    0, 15,  7},
    { 3, "Vexmar's Horde",            "VH1",   2,  3,  4,  4,    0,    0, 15,  7},
    { 4, "Vexmar's Horde",            "VH2",   2,  3,  4,  4,    0,    0, 15,  7},
    { 5, "Vexmar's Horde",            "VH3",   2,  3,  4,  4,    0,    0, 16,  7},
    { 6, "Knellsingers",              "KS",    2,  3,  6,  4,    0,    0, 16,  7},
    { 7, "Captain Brisket",           "CB",    2,  3,  5,  4,    0,    0, 11,  1},
    { 8, "Sea Rats",                  "SR1",   2,  3,  3,  4,    0,    0, 11,  1},
    { 9, "Sea Rats",                  "SR2",   2,  3,  3,  4,    0,    0, 10,  1},
    {10, "Sea Rats",                  "SR3",   2,  3,  3,  4,    0,    0, 10,  1},
    {11, "Tobiah Lanternsmith",       "TL",    1,  3,  3,  3,    0,    0,  6,  1},
    {12, "Corrigan",                  "C",     1,  3,  4,  5,    0,    0,  5,  1},
    {13, "Lanternsmith's Crew",       "LW",    1,  4,  3,  4,    0,    0,  5,  1},
    {14, "Shrews",                    "S",     1,  3,  4,  4,    0,    0,  6,  1},
    {15, "Wendel, Fenna, and Podge",  "WF",    1,  3,  5,  4,    0,    0, 15,  3},
    {16, "Tam Brookbrawl",            "TB",    1,  4,  5,  5,    0,    0, 14,  5},
    {17, "Ossa",                      "O",     1,  4,  5,  5,    0,    0, 14,  5},
    {18, "Briar and Squirrels",       "BI",    1,  3,  4,  3,  961,  602, 14,  5},
    {19, "Hedgehogs",                 "H",     1,  3,  5,  4,    0,    0, 14,  4},
    {20, "Pim, Hollin, and Dace",     "PH",    1,  3,  3,  3,    0,    0,  5,  6},
    {21, "Boat",                      "BT",    0,  0,  0,  0,    0,    0,  5,  1},
    {22, "Boat",                      "BT",    0,  0,  0,  0,    0,    0,  6,  1},
    {23, "Boat",                      "BT",    0,  0,  0,  0,    0,    0, 10,  1},
    {24, "Boat",                      "BT",    0,  0,  0,  0,    0,    0, 11,  1},
}};

// Rows 1..10 from the top; columns 1..18 from the left.
constexpr TerrainRows kMap = {
    "222 222 222 222 555 555",
    "222 222 222 225 555 555",
    "222 222 222 255 555 555",
    "222 221 222 254 444 433",
    "222 211 222 243 333 336",
    "222 112 222 033 611 116",
    "222 122 220 336 617 716",
    "222 222 203 366 611 116",
    "222 222 333 666 611 116",
    "222 222 066 666 666 666",
};
// clang-format on

void Buildings(GameState& g, BoardView& v) {
    // The bonus of 4 goes into the terrain rule, while the 4 in the text is what the player reads;
    // they are separate arguments and have to change together.
    DefineOwnFortress(g, v, 4, "1 to move and 4 defense units", "Castle Amberlee");
    // The map has no 8, so the Abbey's button and label are both hidden; a button left visible
    // would open rules for terrain that is not on this board.
    v.cmdSeeTerDet[kAbbey].visible = false;
    v.lblTerrKey[kAbbey].visible = false;
}

}  // namespace

const ScenarioDefinition& AshenLantern() {
    // The square lists hold the map's 7s, its 8s (none here), then both together. (15, 7) is the
    // last digit of "617" in row 7, and (16, 7) the first digit of "716" beside it.
    static const ScenarioDefinition kScenario{
        1, "Ashen Lantern", "AL", "Ashen Lantern", kRoster, kMap, Buildings, 10, 10,
        {{15, 7}, {16, 7}},
        {},
        {{15, 7}, {16, 7}},
    };
    return kScenario;
}

}  // namespace qm
