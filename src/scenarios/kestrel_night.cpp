/*
 * Describes a scenario that has an abbey but no fortress: no map digit is a 7, the fortress list
 * is empty and only DefineAbbey is called. Here side 2 fills rows 1 to 9 and side 1 follows, which
 * works because setup takes the side from each row and uses the row number only as the unit's
 * index. Start squares may be shared: units 1 and 2 both begin on (2, 5), together with boat 20.
 */
#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

// clang-format off
constexpr RosterTable kRoster = {{
//  No  Name               Code    Sd Mob Att Def  Sp1  Sp2   X   Y
    { 1, "Gorran Vex",        "GV",    2,  5,  5,  4,    0,    0,  2,  5},
    { 2, "Mirevask",          "MV1",   2,  3,  3,  3,    0,    0,  2,  5},
    { 3, "Mirevask",          "MV2",   2,  3,  3,  3,    0,    0,  7,  8},
    { 4, "Mirevask",          "MV3",   2,  3,  3,  3,    0,    0,  7,  8},
    { 5, "Mirevask Hunters",  "MH",    2,  4,  7,  7,    0,    0, 11,  5},
    { 6, "Thrask Dor",        "TK",    2,  5,  5,  4,    0,    0,  2,  7},
    { 7, "Holdvask",          "HV1",   2,  3,  4,  3,    0,    0,  2,  7},
    { 8, "Holdvask",          "HV2",   2,  3,  4,  3,    0,    0,  1, 10},
    { 9, "Holdvask",          "HV3",   2,  3,  4,  3,    0,    0,  1, 10},
    {10, "Hulda",             "H",     1,  4,  4,  4,    0,    0, 10,  9},
    {11, "Clemency",          "C",     1,  3,  4,  3,    0,    0, 17,  9},
    {12, "Rillo",             "R",     1,  5,  7,  6,    0,    0, 13,  4},
    {13, "Otters",            "O",     1,  4,  5,  4,    0,    0,  7,  4},
    {14, "Skitter",           "S",     1,  4,  4,  4,  961,  602, 17,  9},
    {15, "Watervoles",        "WV",    1,  3,  3,  4,    0,    0,  9,  3},
    {16, "Pigmy Shrews",      "PS",    1,  3,  4,  3,    0,    0, 14,  2},
    {17, "Burrowkins",        "BK",    1,  4,  4,  3,    0,    0, 14,  5},
    {18, "Abbeydwellers",     "AD",    1,  3,  3,  3,    0,    0, 10,  9},
    {19, "Boat",              "BT",    0,  0,  0,  0,    0,    0,  1, 10},
    {20, "Boat",              "BT",    0,  0,  0,  0,    0,    0,  2,  5},
    {21, "Boat",              "BT",    0,  0,  0,  0,    0,    0,  7,  4},
    {22, "Boat",              "BT",    0,  0,  0,  0,    0,    0,  9,  3},
    {23, "Boat",              "BT",    0,  0,  0,  0,    0,    0, 11,  5},
    {24, "Boat",              "BT",    0,  0,  0,  0,    0,    0, 14,  5},
}};

// Rows 1..10 from the top; columns 1..18 from the left.
constexpr TerrainRows kMap = {
    "222 466 600 000 300 000",
    "224 466 600 003 311 111",
    "224 666 600 003 001 133",
    "233 333 303 303 003 336",
    "244 666 606 333 333 666",
    "244 066 600 636 666 666",
    "244 000 000 633 333 333",
    "244 000 000 666 666 666",
    "244 000 000 866 666 666",
    "440 000 000 666 666 666",
};
// clang-format on

void Buildings(GameState& g, BoardView& v) {
    // True goes with the missing 7 on this map; the scenarios here that do have a fortress square
    // pass false.
    DefineAbbey(g, v, true);
}

}  // namespace

// The title and the caption differ on purpose of the two fields: ListNames prints "Kestrel Night",
// while the board window's caption is "The Kestrel Night". The empty braces are the fortress list
// and must stay, since the fields are positional and the abbey square would otherwise slide into
// its place. Square (10, 9) is the 8 in map row 9.
const ScenarioDefinition& KestrelNight() {
    static const ScenarioDefinition kScenario{
        11, "Kestrel Night", "KN", "The Kestrel Night", kRoster, kMap, Buildings, 8, 9,
        {},
        {{10, 9}},
        {{10, 9}},
    };
    return kScenario;
}

}  // namespace qm
