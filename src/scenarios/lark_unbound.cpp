/*
 * Describes a scenario whose fortress covers four squares instead of one. The map shows them as
 * the 7 in row 6 and the three 7s that open row 7, and the definition repeats them as (2, 6), (1,
 * 7), (2, 7) and (3, 7). Whoever reshapes the fortress has to edit the map, the fortress list and
 * the saved list together. The six boats all start under units, as boat 22 does on (6, 3) with
 * units 12, 13 and 15.
 */
#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

// clang-format off
constexpr RosterTable kRoster = {{
//  No  Name                     Code    Sd Mob Att Def  Sp1  Sp2   X   Y
    { 1, "Abbeydwellers",           "AD",    1,  3,  3,  4,    0,    0, 12,  8},
    { 2, "Brackenrun",              "B",     1,  3,  3,  3,    0,    0, 12,  8},
    { 3, "Tarrow's Tribe",          "TT",    1,  3,  3,  3,    0,    0, 11,  6},
    { 4, "Dunlin and Crew",         "DN",    1,  4,  4,  4,    0,    0,  4,  5},
    { 5, "Pennick Tribe",           "PT",    1,  3,  3,  3,    0,    0,  6,  5},
    { 6, "Otters",                  "O",     1,  4,  4,  4,    0,    0, 12,  8},
    { 7, "Peace Islanders/Quenby",  "PI",    1,  4,  3,  3,    0,    0,  2,  2},
    { 8, "Wulf",                    "W",     1,  4,  4,  4,    0,    0, 13,  5},
    { 9, "Lark Unbound",            "L",     1,  4,  5,  5,  961,  602, 13,  5},
    {10, "Rusk",                    "R",     2,  3,  3,  3,    0,    0,  9,  1},
    {11, "Freebooters",             "FB1",   2,  4,  3,  3,    0,    0,  9,  1},
    {12, "Freebooters",             "FB2",   2,  4,  3,  3,    0,    0,  6,  3},
    {13, "Freebooters",             "FB3",   2,  4,  3,  3,    0,    0,  6,  3},
    {14, "Varna",                   "V",     2,  3,  4,  4,    0,    0,  8,  1},
    {15, "Dredge",                  "D",     2,  3,  4,  3,    0,    0,  6,  3},
    {16, "Ratguards",               "RG1",   2,  4,  3,  3,    0,    0,  8,  1},
    {17, "Ratguards",               "RG2",   2,  4,  3,  3,    0,    0,  8,  1},
    {18, "Ratguards",               "RG3",   2,  4,  3,  3,    0,    0,  9,  1},
    {19, "Boat",                    "BT",    0,  0,  0,  0,    0,    0, 12,  8},
    {20, "Boat",                    "BT",    0,  0,  0,  0,    0,    0,  8,  1},
    {21, "Boat",                    "BT",    0,  0,  0,  0,    0,    0,  9,  1},
    {22, "Boat",                    "BT",    0,  0,  0,  0,    0,    0,  6,  3},
    {23, "Boat",                    "BT",    0,  0,  0,  0,    0,    0,  4,  5},
    {24, "Boat",                    "BT",    0,  0,  0,  0,    0,    0, 13,  5},
}};

// Rows 1..10 from the top; columns 1..18 from the left.
constexpr TerrainRows kMap = {
    "222 222 222 224 400 000",
    "202 222 222 246 600 000",
    "222 222 222 440 000 000",
    "222 422 443 335 533 666",
    "222 244 444 056 663 366",
    "274 444 400 066 066 366",
    "777 444 000 660 666 336",
    "000 000 006 608 666 666",
    "000 000 006 666 000 000",
    "000 000 006 666 666 666",
};
// clang-format on

void Buildings(GameState& g, BoardView& v) {
    // One call defines the building for all four fortress squares; the squares themselves come
    // from the map and the lists below.
    DefineFortress(g, v, false);
    DefineAbbey(g, v, false);
}

}  // namespace

// Each 9 matches nine roster rows, 1 to 9 for side 1 and 10 to 18 for side 2. The saved list is
// the fortress list followed by the abbey square (12, 8), and its order is the order in the game
// file, so reordering it changes the layout of saved games.
const ScenarioDefinition& LarkUnbound() {
    static const ScenarioDefinition kScenario{
        12, "Lark Unbound", "LUB", "Lark Unbound", kRoster, kMap, Buildings, 9, 9,
        {{2, 6}, {1, 7}, {2, 7}, {3, 7}},
        {{12, 8}},
        {{2, 6}, {1, 7}, {2, 7}, {3, 7}, {12, 8}},
    };
    // The vectors inside are built on the first call only; later calls return the same object.
    return kScenario;
}

}  // namespace qm
