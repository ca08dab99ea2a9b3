/*
 * Supplies one scenario as data: a roster of 24 rows, a map of ten rows and a step that defines
 * the buildings, tied together in a ScenarioDefinition that SetUpScenario reads. The parts repeat
 * each other and must agree: the 7 in map row 3 is square (2, 3) and the 8 in row 9 is (17, 9),
 * the same squares the definition lists. Boats are the side 0 rows, and each starts on the square
 * of a unit, as row 19 does with unit 9 on (14, 2).
 */
#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

// clang-format off
constexpr RosterTable kRoster = {{
//  No  Name                     Code    Sd Mob Att Def  Sp1  Sp2   X   Y
    { 1, "_Seaspray's_ Occupants",  "SO",    1,  3,  5,  5,    0,    0,  3,  8},
    { 2, "Oswin",                   "OW",    1,  2,  6,  5,  811,    0, 12, 10},
    { 3, "Marra Swiftshaft",        "MS",    1,  1, 10,  7,    0,    0, 14,  6},
    { 4, "Tobin Farshot",           "TO",    1,  1,  9,  7,    0,    0,  7,  4},
    { 5, "Aldric II",               "A",     1,  2,  7,  6,    0,    0,  3,  8},
    { 6, "Otters",                  "O",     1,  3,  5,  5,    0,    0, 17,  5},
    { 7, "Shrews",                  "SH",    1,  3,  5,  6,    0,    0, 18, 10},
    { 8, "Seals",                   "S1",    1,  2,  6,  6,    0,    0, 10,  6},
    { 9, "Seals",                   "S2",    1,  2,  6,  6,    0,    0, 14,  2},
    {10, "Gulls",                   "GU",    2,  2,  6,  5,  811,    0, 18,  2},
    {11, "Monitor Lizards",         "ML",    2,  2,  6,  5,    0,    0,  3,  1},
    {12, "Vorsk",                   "V",     2,  1, 10,  7,    0,    0,  7,  7},
    {13, "Kettra",                  "KE",    2,  3,  5,  5,    0,    0,  2,  1},
    {14, "Trident Rats",            "TR1",   2,  3,  5,  6,    0,    0,  2,  2},
    {15, "Trident Rats",            "TR2",   2,  3,  5,  6,    0,    0,  3,  2},
    {16, "Zarthen",                 "Z",     2,  1,  8,  7,    0,    0,  2,  3},
    {17, "Reefspite",               "R1",    2,  2,  7,  6,    0,    0,  6,  9},
    {18, "Reefspite",               "R2",    2,  2,  7,  6,    0,    0,  9,  8},
    {19, "Boat",                    "BT",    0,  0,  0,  0,    0,    0, 14,  2},
    {20, "Boat",                    "BT",    0,  0,  0,  0,    0,    0, 10,  6},
    {21, "Boat",                    "BT",    0,  0,  0,  0,    0,    0,  7,  7},
    {22, "Boat",                    "BT",    0,  0,  0,  0,    0,    0,  3,  8},
    {23, "Boat",                    "BT",    0,  0,  0,  0,    0,    0,  9,  8},
    {24, "Boat",                    "BT",    0,  0,  0,  0,    0,    0,  6,  9},
}};

// Rows 1..10 from the top; columns 1..18 from the left.
constexpr TerrainRows kMap = {
    "200 222 222 222 222 222",
    "200 222 222 222 222 226",
    "272 222 222 222 222 266",
    "222 222 022 222 222 666",
    "222 222 222 222 220 666",
    "222 222 222 122 206 666",
    "222 222 222 222 006 666",
    "222 222 222 220 066 666",
    "222 222 222 200 000 086",
    "222 222 222 000 000 066",
};
// clang-format on

void Buildings(GameState& g, BoardView& v) {
    DefineAbbey(g, v, false);
    // The bonus is given twice, as the number 4 and inside the description, and nothing ties the
    // two together, so change both at once.
    DefineOwnFortress(g, v, 4, "1 to move and 4 defense units", "Corvane");
}

}  // namespace

// The fields are positional. The two 9s after Buildings are the starting counts of side 1 (rows 1
// to 9) and side 2 (rows 10 to 18), without the boats. The last list goes into the game file and
// holds the abbey square (17, 9) but not the fortress square (2, 3).
const ScenarioDefinition& IsleOfJewels() {
    static const ScenarioDefinition kScenario{
        9, "Isle Of Jewels", "IOJ", "Isle Of Jewels", kRoster, kMap, Buildings, 9, 9,
        {{2, 3}},
        {{17, 9}},
        {{17, 9}},
    };
    return kScenario;
}

}  // namespace qm
