/*
 * Describes a scenario with both a fortress and an abbey on the map, as constant tables plus one
 * function that hands out the finished definition. A unit's place is given in roster columns X and
 * Y, while the terrain under it comes from the map, so moving a unit means checking the digit at
 * that column and row. For example, Drevok at (10, 3) stands on the tenth digit of the third row,
 * a 0, once the spaces between groups are skipped.
 */
#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

// clang-format off
constexpr RosterTable kRoster = {{
//  No  Name                Code    Sd Mob Att Def  Sp1  Sp2   X   Y
    { 1, "Abbeydwellers",      "AD",    1,  1,  2,  2,    0,    0, 16,  7},
    { 2, "Falcons",            "F",     1,  3,  4,  5,  811,    0, 18,  3},
    { 3, "Island Dwellers",    "ID",    1,  3,  5,  5,    0,    0, 17,  9},
    { 4, "King Dunrobin",      "KD",    1,  2,  4,  4,  811,    0, 17,  2},
    { 5, "Dawnspears",         "DS",    1,  2,  4,  4,    0,    0,  9,  6},
    { 6, "Lord Stormhide",     "LS",    1,  4,  6,  6,    0,    0,  7,  5},
    { 7, "Tansy and Nib",      "TN",    1,  3,  5,  6,    0,    0, 11,  1},
    { 8, "Shrews",             "S",     1,  2,  4,  3,    0,    0, 18,  6},
    { 9, "Rolf and Wren",      "RW",    1,  2,  2,  2,    0,    0, 15, 10},
    {10, "Pipwick",            "PW",    1,  1,  2,  2,    0,    0, 13,  9},
    {11, "Gorse and Pudding",  "GO",    1,  1,  2,  3,    0,    0, 14,  5},
    {12, "Crows",              "C",     2,  1,  2,  2,  811,    0, 15,  4},
    {13, "Bonereavers",        "BR1",   2,  2,  4,  5,    0,    0,  8,  4},
    {14, "Bonereavers",        "BR2",   2,  2,  4,  5,    0,    0, 13,  5},
    {15, "Bonereavers",        "BR3",   2,  2,  4,  4,    0,    0, 12,  7},
    {16, "Bonereavers",        "BR4",   2,  2,  4,  4,    0,    0,  2,  9},
    {17, "Drevok",             "DV",    2,  3,  5,  6,    0,    0, 10,  3},
    {18, "Sable Hemlock",      "SB",    2,  3,  5,  2,    0,    0,  3,  3},
    {19, "Nabb",               "N",     2,  1,  2,  3,    0,    0,  8,  5},
    {20, "Vetch",              "V",     2,  4,  6,  6,    0,    0,  6,  6},
    {21, "Trackers",           "T",     2,  3,  2,  3,    0,    0, 18,  7},
    {22, "Toads",              "TA",    2,  1,  2,  2,    0,    0,  5,  7},
    {23, "Boat",               "BT",    0,  0,  0,  0,    0,    0,  3,  3},
    {24, "Boat",               "BT",    0,  0,  0,  0,    0,    0, 18,  6},
}};

// Rows 1..10 from the top; columns 1..18 from the left.
constexpr TerrainRows kMap = {
    "222 222 222 444 660 000",
    "222 222 222 444 600 111",
    "222 222 224 440 600 011",
    "222 222 444 000 606 000",
    "222 224 440 001 600 000",
    "222 244 400 701 666 666",
    "222 444 000 001 008 626",
    "224 440 000 000 666 222",
    "244 400 000 006 662 202",
    "444 000 000 006 666 222",
};
// clang-format on

void Buildings(GameState& g, BoardView& v) {
    // Both flags are false because the map has a 7 as well as an 8; a map without a 7, as in
    // KestrelNight, passes true to DefineAbbey.
    DefineFortress(g, v, false);
    DefineAbbey(g, v, false);
}

}  // namespace

// The two 11s count roster rows 1 to 11 for side 1 and 12 to 22 for side 2, so adding or removing
// a unit means changing a count too. Boats 23 and 24 stay out of both.
const ScenarioDefinition& JuniperCrag() {
    static const ScenarioDefinition kScenario{
        10, "Juniper Crag", "JC", "Juniper Crag", kRoster, kMap, Buildings, 11, 11,
        {{10, 6}},
        {{15, 7}},
        {{10, 6}, {15, 7}},
    };
    // The record keeps references to kRoster and kMap, not copies. Both tables live as long as the
    // program, so the returned reference never dangles.
    return kScenario;
}

}  // namespace qm
