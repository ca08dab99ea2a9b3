/*
 * Supplies the Gorsehold scenario, with one fortress square that has its own name and a weaker
 * defense than the shared fortress. The roster mixes the two sides freely, which RecountUnits
 * allows because it reads the side of each unit. What it does not allow is a character after the
 * cart in row 18: the cart is of side 0, and the count stops there.
 */
#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

// clang-format off
constexpr RosterTable kRoster = {{
//  No  Name                      Code    Sd Mob Att Def  Sp1  Sp2   X   Y
    { 1, "Aldric",                   "A",     1,  3,  5,  5,    0,    0, 14,  7},
    { 2, "Korvash",                  "KO",    2,  3,  3,  3,    0,    0, 15,  4},
    { 3, "Fernwhisk Squirrels",      "FW",    1,  5,  8,  9,  961,  602,  9,  5},
    { 4, "Pigmy Shrews",             "PS",    1,  3,  7,  6,    0,    0, 10,  2},
    { 5, "Shrews",                   "S",     1,  4,  7,  6,    0,    0,  3,  7},
    { 6, "Korvash's Slaves",         "KS",    1,  4,  8,  5,    0,    0, 14,  7},
    { 7, "Korvashs's Army",          "KA1",   2,  3,  5,  5,    0,    0, 15,  4},
    { 8, "Korvashs's Army",          "KA2",   2,  3,  5,  5,    0,    0, 11,  5},
    { 9, "Glimp",                    "G",     2,  3,  3,  3,    0,    0, 17,  2},
    {10, "Glimp's Army",             "GA1",   2,  3,  4,  4,    0,    0,  5,  1},
    {11, "Glimp's Army",             "GA2",   2,  3,  4,  4,    0,    0, 11, 10},
    {12, "Brannoc",                  "B",     1,  3,  3,  5,  811,    0, 10,  1},
    {13, "Hulwyn",                   "HU",    1,  3,  3,  5,  811,    0,  8,  5},
    {14, "Korvash's Misc. Helpers",  "KA3",   2,  3,  4,  4,    0,    0, 11,  5},
    {15, "Glimp's Misc. Helpers",    "GA3",   2,  3,  6,  6,    0,    0, 17,  2},
    {16, "Tamlin",                   "T",     1,  4,  4,  4,  961,  602,  8,  2},
    {17, "Aldric's Friends",         "AF",    1,  3,  2,  2,    0,    0,  8,  8},
    {18, "Cart",                     "CT",    0,  6,  0,  4,    0,    0,  6,  9},
    {19, "Boat",                     "BT",    0,  0,  0,  0,    0,    0,  5,  1},
    {20, "Boat",                     "BT",    0,  0,  0,  0,    0,    0, 17,  2},
    {21, "Boat",                     "BT",    0,  0,  0,  0,    0,    0, 17,  2},
    {22, "Boat",                     "BT",    0,  0,  0,  0,    0,    0,  3,  7},
    {23, "Boat",                     "BT",    0,  0,  0,  0,    0,    0, 11, 10},
    {24, "Boat",                     "BT",    0,  0,  0,  0,    0,    0, 15,  4},
}};

// Rows 1..10 from the top; columns 1..18 from the left.
constexpr TerrainRows kMap = {
    "600 003 666 555 542 222",
    "006 033 666 555 544 222",
    "000 036 666 665 544 222",
    "060 031 666 115 547 422",
    "000 033 111 105 544 432",
    "006 003 606 605 511 134",
    "400 333 300 665 011 330",
    "440 360 306 660 033 300",
    "440 360 333 333 330 000",
    "440 333 330 000 000 000",
};
// clang-format on

void Buildings(GameState& g, BoardView& v) {
    // DefineFortress would give a bonus of 4 and another name, so this scenario passes its own.
    // The 3 is stored in the rule and the text is shown to the player, so the two must be kept in
    // agreement.
    DefineOwnFortress(g, v, 3, "1 to move and 3 defense", "Duskrock");
    // With no 8 on the map, the Abbey's label and button are hidden as a pair.
    v.lblTerrKey[kAbbey].visible = false;
    v.cmdSeeTerDet[kAbbey].visible = false;
}

}  // namespace

const ScenarioDefinition& Gorsehold() {
    // The 9 and 8 equal the roster's counts for sides 1 and 2. The only 7 ends "547" in row 4,
    // which is column 15, so (15, 4) appears in the fortress list and again in the combined list,
    // while the Abbey list between them stays empty.
    static const ScenarioDefinition kScenario{
        7, "Gorsehold", "GH", "Gorsehold", kRoster, kMap, Buildings, 9, 8,
        {{15, 4}},
        {},
        {{15, 4}},
    };
    return kScenario;
}

}  // namespace qm
