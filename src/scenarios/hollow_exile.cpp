/*
 * Supplies the Hollow Exile scenario, with a fortress and an Abbey that both lie in row 7. Side 1
 * holds each from the start: the Dawnspears stand at (8, 7) and the Abbey Dwellers at (15, 7).
 * Character ratings run much higher here than the buildings' defense bonus of 4. The four boats
 * follow the twenty characters, as RecountUnits needs, since it stops at the first unit of side 0.
 */
#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

// clang-format off
constexpr RosterTable kRoster = {{
//  No  Name                         Code    Sd Mob Att Def  Sp1  Sp2   X   Y
    { 1, "Emberclaw the Maul",          "EM",    1,  7, 20, 10,    0,    0, 18,  1},
    { 2, "Kestrin",                     "KE",    1,  4, 16, 15,  811,    0, 12,  1},
    { 3, "Hobb and Pottle's Families",  "HP",    1,  4, 10, 16,    0,    0, 11,  3},
    { 4, "Abbey Dwellers",              "AD",    1,  5, 13, 17,    0,    0, 15,  7},
    { 5, "Marigold & Dunstan",          "MD",    1,  5, 16, 14,    0,    0, 14,  5},
    { 6, "Otters",                      "O",     1,  7, 19, 10,    0,    0, 13,  4},
    { 7, "Squirrels",                   "SQ",    1,  6, 18, 12,  961,  602, 14, 10},
    { 8, "Coppertuft",                  "C",     1,  6, 14, 16,  961,  602, 11, 10},
    { 9, "Rudderkin",                   "RU",    1,  5, 14, 16,    0,    0, 18, 10},
    {10, "Dawnspears",                  "DS",    1,  7, 15, 15,    0,    0,  8,  7},
    {11, "Morrag Threefang",            "MG",    2,  7, 19, 11,    0,    0, 14,  3},
    {12, "Vesper",                      "V",     2,  7, 18, 12,    0,    0, 10,  4},
    {13, "Wisp the Exile",              "WE",    2,  4, 13, 15,    0,    0, 16,  8},
    {14, "Foxes",                       "F1",    2,  7, 18, 12,    0,    0, 12,  8},
    {15, "Foxes",                       "F2",    2,  7, 18, 12,    0,    0, 12,  7},
    {16, "Morrag's Horde",              "MH",    2,  6, 15, 15,    0,    0, 16,  3},
    {17, "Gnarlknee's Horde",           "GH1",   2,  5, 14, 15,    0,    0, 18,  5},
    {18, "Gnarlknee's Horde",           "GH2",   2,  5, 14, 15,    0,    0, 17,  4},
    {19, "Gnarlknee's Horde",           "GH3",   2,  5, 14, 15,    0,    0, 18,  3},
    {20, "Sable Hemlock",               "SB",    2,  7, 19, 13,    0,    0,  6,  8},
    {21, "Boat",                        "BT",    0,  0,  0,  0,    0,    0, 13,  4},
    {22, "Boat",                        "BT",    0,  0,  0,  0,    0,    0, 16,  8},
    {23, "Boat",                        "BT",    0,  0,  0,  0,    0,    0, 14,  3},
    {24, "Boat",                        "BT",    0,  0,  0,  0,    0,    0, 18, 10},
}};

// Rows 1..10 from the top; columns 1..18 from the left.
constexpr TerrainRows kMap = {
    "222 222 222 206 600 011",
    "222 222 222 066 000 001",
    "222 222 220 666 666 600",
    "222 222 226 666 333 606",
    "222 222 223 333 363 361",
    "222 222 240 666 666 333",
    "222 222 474 011 108 666",
    "222 220 444 111 115 566",
    "222 233 333 333 333 333",
    "222 555 555 555 555 566",
};
// clang-format on

void Buildings(GameState& g, BoardView& v) {
    // Both flags are false because the map uses both building codes; true in either call would
    // hide the key entry of a terrain that is on the board.
    DefineFortress(g, v, false);
    DefineAbbey(g, v, false);
}

}  // namespace

const ScenarioDefinition& HollowExile() {
    // The 10 and 10 equal the roster's counts, rows 1 to 10 for side 1 and rows 11 to 20 for side
    // 2. In row 7 the middle digit of "474" is column 8, the fortress, and the last digit of "108"
    // is column 15, the Abbey. The third list joins the two squares.
    static const ScenarioDefinition kScenario{
        8, "Hollow Exile", "HE", "Hollow Exile", kRoster, kMap, Buildings, 10, 10,
        {{8, 7}},
        {{15, 7}},
        {{8, 7}, {15, 7}},
    };
    // Later calls return this same object, so its address stays valid for the rest of the run.
    return kScenario;
}

}  // namespace qm
