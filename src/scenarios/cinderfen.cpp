/*
 * Supplies the Cinderfen scenario, whose one building is an Abbey on square (5, 3). The roster
 * puts the Abbeydwellers there, the map marks the square with an 8, and the definition lists it,
 * so moving the Abbey means changing all of these. Boats stand last in the roster, since
 * RecountUnits ends its count at the first unit of side 0.
 */
#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

// clang-format off
constexpr RosterTable kRoster = {{
//  No  Name                  Code    Sd Mob Att Def  Sp1  Sp2   X   Y
    { 1, "Abbeydwellers",        "AD",    1,  2,  3,  4,    0,    0,  5,  3},
    { 2, "Tolliver and Nettle",  "TN",    1,  4,  6,  6,    0,    0,  5,  8},
    { 3, "Puddock",              "P",     1,  3,  2,  3,    0,    0, 13,  6},
    { 4, "Tumblekits",           "T",     1,  2,  2,  4,    0,    0,  2,  2},
    { 5, "Ambrose and Friends",  "AF",    1,  3,  4,  4,    0,    0,  4,  6},
    { 6, "Kestra Flintarrow",    "KF",    1,  4,  7,  6,    0,    0, 10,  8},
    { 7, "Elswyth",              "E",     1,  2,  3,  5,    0,    0,  1,  1},
    { 8, "Otters",               "O",     1,  3,  6,  4,    0,    0, 13,  3},
    { 9, "Shrews",               "S",     1,  3,  5,  4,    0,    0, 18,  8},
    {10, "Squirrels",            "SQ",    1,  3,  3,  4,  961,  602, 15,  7},
    {11, "Morgrath's Army",      "MA",    2,  3,  4,  4,    0,    0,  3,  3},
    {12, "Skelch Tribe",         "ST",    2,  3,  5,  4,    0,    0,  3,  7},
    {13, "Krask Bilge",          "KB",    2,  4,  6,  5,    0,    0, 18,  1},
    {14, "Searat Crew",          "SC1",   2,  3,  5,  6,    0,    0, 18,  4},
    {15, "Searat Crew",          "SC2",   2,  3,  5,  6,    0,    0, 10,  1},
    {16, "Searat Crew",          "SC3",   2,  3,  5,  6,    0,    0, 10,  4},
    {17, "Searat Crew",          "SC4",   2,  3,  5,  6,    0,    0, 18,  5},
    {18, "Vermin Army",          "VA1",   2,  3,  4,  5,    0,    0,  7,  1},
    {19, "Vermin Army",          "VA2",   2,  3,  4,  5,    0,    0,  6,  5},
    {20, "Bogvermin",            "B",     2,  4,  5,  5,    0,    0, 17,  9},
    {21, "Boat",                 "BT",    0,  0,  0,  0,    0,    0, 10,  1},
    {22, "Boat",                 "BT",    0,  0,  0,  0,    0,    0, 18,  1},
    {23, "Boat",                 "BT",    0,  0,  0,  0,    0,    0, 18,  8},
    {24, "Boat",                 "BT",    0,  0,  0,  0,    0,    0, 13,  3},
}};

// Rows 1..10 from the top; columns 1..18 from the left.
constexpr TerrainRows kMap = {
    "666 666 666 602 222 222",
    "666 666 666 600 030 022",
    "666 686 666 660 030 000",
    "666 666 666 066 330 000",
    "666 666 666 663 311 111",
    "666 633 333 333 110 033",
    "666 330 011 111 106 331",
    "003 304 100 000 063 310",
    "000 004 116 666 633 100",
    "000 004 113 333 331 000",
};
// clang-format on

void Buildings(GameState& g, BoardView& v) {
    // True hides the fortress entry, as the map has no 7, and moves the Abbey's label and button
    // up into its place. The Abbey then costs 1 to enter and gives 4 for defense.
    DefineAbbey(g, v, true);
}

}  // namespace

const ScenarioDefinition& Cinderfen() {
    // The 10 and 10 equal the roster's counts for sides 1 and 2. The first square list, for 7s, is
    // empty; the second holds the single 8, which is the middle digit of "686" in row 3, and the
    // third repeats it as the list of both kinds.
    static const ScenarioDefinition kScenario{
        3, "Cinderfen", "CF", "Cinderfen", kRoster, kMap, Buildings, 10, 10,
        {},
        {{5, 3}},
        {{5, 3}},
    };
    return kScenario;
}

}  // namespace qm
