/*
 * Supplies the Beacon Of Tides scenario, which is played without a fortress or an Abbey. The
 * roster places 18 characters and then six boats, each boat on a square where at least one
 * character also starts. That order matters, because RecountUnits stops at the first unit of side
 * 0 and would miss a character listed after a boat.
 */
#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

// clang-format off
constexpr RosterTable kRoster = {{
//  No  Name               Code    Sd Mob Att Def  Sp1  Sp2   X   Y
    { 1, "Jory",              "J",     1,  4,  5,  5,    0,    0, 11,  4},
    { 2, "Grummet",           "GM",    1,  5,  5,  5,    0,    0,  5,  3},
    { 3, "Dolphins",          "D",     1,  3,  4,  5,    0,    0,  8,  1},
    { 4, "Corran",            "C",     1,  3,  7,  6,    0,    0,  9,  8},
    { 5, "Corran's Crew",     "CC",    1,  4,  5,  7,    0,    0,  9,  8},
    { 6, "Corran's Tribe",    "CT",    1,  4,  5,  6,    0,    0, 18,  2},
    { 7, "Halvard Wyrmbane",  "HW",    1,  4,  7,  7,  961,  602, 15,  3},
    { 8, "Tibbet",            "T",     1,  4,  5,  4,    0,    0, 18,  1},
    { 9, "Skorth's Slaves",   "SL",    1,  3,  4,  4,    0,    0, 15,  6},
    {10, "Brineswift Crew",   "BC1",   2,  3,  5,  4,    0,    0, 14,  4},
    {11, "Brineswift Crew",   "BC2",   2,  3,  5,  4,    0,    0, 17,  8},
    {12, "Pygmy Rats",        "PR",    2,  3,  5,  5,    0,    0, 16,  9},
    {13, "Fenwick Gnawjaw",   "FG",    2,  3,  4,  5,    0,    0, 14,  4},
    {14, "Sea Rogues",        "SR1",   2,  4,  6,  5,    0,    0,  3,  8},
    {15, "Sea Rogues",        "SR2",   2,  4,  6,  5,    0,    0,  3,  4},
    {16, "Sea Rogues",        "SR3",   2,  4,  6,  5,    0,    0,  8, 10},
    {17, "Sea Rogues",        "SR4",   2,  4,  6,  5,    0,    0,  8, 10},
    {18, "Skorth Vannek",     "SN",    2,  5,  7,  6,    0,    0,  3,  8},
    {19, "Boat",              "BT",    0,  0,  0,  0,    0,    0,  8,  1},
    {20, "Boat",              "BT",    0,  0,  0,  0,    0,    0,  5,  3},
    {21, "Boat",              "BT",    0,  0,  0,  0,    0,    0, 14,  4},
    {22, "Boat",              "BT",    0,  0,  0,  0,    0,    0,  3,  8},
    {23, "Boat",              "BT",    0,  0,  0,  0,    0,    0,  9,  8},
    {24, "Boat",              "BT",    0,  0,  0,  0,    0,    0,  8, 10},
}};

// Rows 1..10 from the top; columns 1..18 from the left.
constexpr TerrainRows kMap = {
    "222 222 222 222 224 444",
    "222 222 222 222 222 244",
    "226 622 222 222 211 244",
    "266 662 222 662 222 222",
    "222 222 222 662 211 222",
    "222 222 222 222 666 622",
    "225 552 222 222 222 222",
    "252 222 222 222 226 662",
    "222 552 222 222 226 666",
    "255 222 222 222 222 222",
};
// clang-format on

void Buildings(GameState& g, BoardView& v) {
    // No buildings: rows 7 and 8 and their key entries stay as they are.
    (void)g;
    (void)v;
}

}  // namespace

// The definition is a local static: it is built on the first call and lives until the program
// ends, so callers can hold the reference but do not own it.
const ScenarioDefinition& BeaconOfTides() {
    // The 9 and 9 equal the roster's counts, rows 1 to 9 for side 1 and rows 10 to 18 for side 2.
    // The three square lists are empty because the map has no 7 or 8; adding such a digit calls
    // for entries here and for terrain set up in Buildings.
    static const ScenarioDefinition kScenario{
        2, "Beacon Of Tides", "BOT", "Beacon Of Tides", kRoster, kMap, Buildings, 9, 9,
        {},
        {},
        {},
    };
    return kScenario;
}

}  // namespace qm
