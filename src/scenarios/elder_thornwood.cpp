/*
 * Supplies the Elder Thornwood scenario, with a fortress of four squares and no Abbey. Side 2
 * comes first in the roster, rows 1 to 8, then side 1 in rows 9 to 18, then the boats. The boats
 * have to stay last, because RecountUnits takes the first unit of side 0 as the end of the
 * characters.
 */
#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

// clang-format off
constexpr RosterTable kRoster = {{
//  No  Name                 Code    Sd Mob Att Def  Sp1  Sp2   X   Y
    { 1, "Ravok Skarn",         "RK",    2,  3,  6,  6,    0,    0,  4,  5},
    { 2, "Iron Horde",          "IH1",   2,  3,  4,  4,    0,    0,  3,  9},
    { 3, "Iron Horde",          "IH2",   2,  3,  4,  4,    0,    0,  4,  1},
    { 4, "Iron Horde",          "IH3",   2,  3,  4,  4,    0,    0,  4,  5},
    { 5, "Iron Horde",          "IH4",   2,  3,  4,  4,    0,    0,  1, 10},
    { 6, "Iron Horde",          "IH5",   2,  3,  4,  4,    0,    0,  7,  9},
    { 7, "Iron Horde",          "IH6",   2,  3,  4,  4,    0,    0,  7,  9},
    { 8, "Grand Vasquill",      "GV",    2,  3,  3,  3,    0,    0,  3,  9},
    { 9, "Juniper Crag Hares",  "JG",    1,  3,  5,  5,    0,    0,  5,  9},
    {10, "Otters",              "O",     1,  4,  4,  3,    0,    0,  5,  7},
    {11, "Tamsin's Squirrels",  "TS",    1,  5,  4,  4,  961,  602, 10,  8},
    {12, "Elder Thornwood",     "ET",    1,  4,  8,  6,    0,    0, 12,  1},
    {13, "Winnet",              "W",     1,  3,  5,  4,    0,    0, 12,  1},
    {14, "Shrews",              "S",     1,  4,  3,  4,    0,    0, 13,  2},
    {15, "Rabble",              "R",     1,  3,  3,  4,    0,    0, 15,  5},
    {16, "Ottmar Hillbreaker",  "OH",    1,  3,  5,  3,    0,    0, 13,  7},
    {17, "North Hares",         "NH",    1,  4,  5,  5,    0,    0, 18,  5},
    {18, "Tirrel",              "Ti",    1,  3,  5,  3,  811,    0,  5,  7},
    {19, "Boat",                "BT",    0,  0,  0,  0,    0,    0,  4,  5},
    {20, "Boat",                "BT",    0,  0,  0,  0,    0,    0,  3,  9},
    {21, "Boat",                "BT",    0,  0,  0,  0,    0,    0,  4,  1},
    {22, "Boat",                "BT",    0,  0,  0,  0,    0,    0,  1, 10},
    {23, "Boat",                "BT",    0,  0,  0,  0,    0,    0,  5,  7},
    {24, "Boat",                "BT",    0,  0,  0,  0,    0,    0, 13,  2},
}};

// Rows 1..10 from the top; columns 1..18 from the left.
constexpr TerrainRows kMap = {
    "222 240 006 666 330 000",
    "222 240 006 660 330 666",
    "222 233 306 600 036 333",
    "222 244 330 003 333 346",
    "222 224 033 333 036 666",
    "222 244 000 000 000 666",
    "222 244 000 600 130 066",
    "222 070 006 600 000 000",
    "220 777 000 000 000 000",
    "211 111 111 111 111 111",
};
// clang-format on

void Buildings(GameState& g, BoardView& v) {
    // True hides the Abbey's label and button, since the map has no 8. The fortress keeps its
    // usual place in the key, so no entry has to move.
    DefineFortress(g, v, true);
}

}  // namespace

const ScenarioDefinition& ElderThornwood() {
    // The 10 and 8 equal the roster's counts for side 1 and side 2, in that order, although side 2
    // is listed first there. The fortress is the 7 in "070" of row 8, square (5, 8), and "777" in
    // row 9, squares (4, 9) to (6, 9). With no Abbey squares, the third list holds the same four
    // in another order.
    static const ScenarioDefinition kScenario{
        5, "Elder Thornwood", "ET", "Elder Thornwood", kRoster, kMap, Buildings, 10, 8,
        {{5, 8}, {4, 9}, {5, 9}, {6, 9}},
        {},
        {{4, 9}, {5, 8}, {5, 9}, {6, 9}},
    };
    return kScenario;
}

}  // namespace qm
