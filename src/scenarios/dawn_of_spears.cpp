/*
 * Supplies the Dawn Of Spears scenario, which has both a fortress and an Abbey, each covering
 * several squares. Side 2 fills roster rows 1 to 9 and side 1 rows 10 to 18, with the boats after
 * them. Sides may come in either order, but a character placed after a boat would be left out by
 * RecountUnits, which stops at the first unit of side 0.
 */
#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

// clang-format off
constexpr RosterTable kRoster = {{
//  No  Name              Code    Sd Mob Att Def  Sp1  Sp2   X   Y
    { 1, "Grumak Ironclaw",  "GI",    2,  3,  5,  5,    0,    0, 15,  9},
    { 2, "Cutthroat Horde",  "CH1",   2,  3,  5,  4,    0,    0, 15,  9},
    { 3, "Cutthroat Horde",  "CH2",   2,  3,  5,  4,    0,    0, 14,  8},
    { 4, "Cutthroat Horde",  "CH3",   2,  3,  5,  4,    0,    0, 14,  8},
    { 5, "Cutthroat Horde",  "CH4",   2,  3,  5,  4,    0,    0,  9,  7},
    { 6, "Cutthroat Horde",  "CH5",   2,  3,  5,  4,    0,    0, 18,  8},
    { 7, "Cutthroat Horde",  "CH6",   2,  3,  5,  4,    0,    0, 18,  8},
    { 8, "Cutthroat Horde",  "CH7",   2,  3,  5,  4,    0,    0, 16,  8},
    { 9, "Cutthroat Horde",  "CH8",   2,  3,  5,  4,    0,    0, 16,  8},
    {10, "Hulda",            "H",     1,  5,  8,  7,    0,    0,  4,  8},
    {11, "Ashcombe Group",   "AG",    1,  4,  4,  4,    0,    0, 14,  2},
    {12, "Otters",           "O",     1,  4,  4,  3,    0,    0,  7,  3},
    {13, "Water Hogs",       "WH",    1,  3,  4,  3,    0,    0,  9,  5},
    {14, "Shrews",           "S",     1,  3,  3,  4,    0,    0,  9,  4},
    {15, "Abbeydwellers",    "AD",    1,  4,  3,  3,    0,    0,  7,  7},
    {16, "Dawnspears",       "DS1",   1,  4,  6,  6,    0,    0,  2,  9},
    {17, "Dawnspears",       "DS2",   1,  8,  6,  6,    0,    0,  3,  9},
    {18, "Dawnspears",       "DS3",   1,  4,  6,  6,    0,    0,  6,  8},
    {19, "Boat",             "BT",    0,  3,  5,  4,    0,    0, 15,  9},
    {20, "Boat",             "BT",    0,  0,  0,  0,    0,    0, 16,  8},
    {21, "Boat",             "BT",    0,  0,  0,  0,    0,    0, 14,  8},
    {22, "Boat",             "BT",    0,  0,  0,  0,    0,    0,  7,  3},
    {23, "Boat",             "BT",    0,  0,  0,  0,    0,    0,  9,  4},
    {24, "Boat",             "BT",    0,  0,  0,  0,    0,    0,  9,  5},
}};

// Rows 1..10 from the top; columns 1..18 from the left.
constexpr TerrainRows kMap = {
    "666 666 666 000 000 000",
    "666 666 666 000 060 000",
    "333 333 336 666 000 000",
    "666 666 633 666 666 666",
    "666 666 663 336 666 633",
    "066 666 666 536 333 336",
    "000 000 866 633 366 663",
    "000 010 866 666 633 446",
    "770 000 066 663 334 222",
    "770 000 066 663 042 222",
};
// clang-format on

void Buildings(GameState& g, BoardView& v) {
    // Both flags are false because the map has 7s and 8s, so both key entries stay visible and the
    // Abbey keeps its own row in the key. This call also gives the fortress its name and caption,
    // which DefineAbbey does not touch.
    DefineFortress(g, v, false);
    DefineAbbey(g, v, false);
}

}  // namespace

const ScenarioDefinition& DawnOfSpears() {
    // The first list is the block of four 7s, columns 1 and 2 of rows 9 and 10. The second is the
    // two 8s, column 7 of rows 7 and 8. The third joins them, so a building square added to either
    // list belongs there as well.
    static const ScenarioDefinition kScenario{
        4, "Dawn Of Spears", "DOS", "Dawn Of Spears", kRoster, kMap, Buildings, 10, 9,
        {{1, 9}, {1, 10}, {2, 9}, {2, 10}},
        {{7, 7}, {7, 8}},
        {{1, 9}, {1, 10}, {2, 9}, {2, 10}, {7, 7}, {7, 8}},
    };
    return kScenario;
}

}  // namespace qm
