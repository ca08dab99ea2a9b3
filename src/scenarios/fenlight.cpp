/*
 * Supplies the Fenlight scenario, with a fortress and an Abbey of one square each. Both are
 * occupied from the start: Lord Ashgrove and a boat stand on the fortress at (10, 9), and the
 * Abbey Dwellers on the Abbey at (17, 10). Moving a building therefore touches the map, the square
 * lists and perhaps the roster. Boats close the roster because RecountUnits reads no further than
 * the first unit of side 0.
 */
#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

// clang-format off
constexpr RosterTable kRoster = {{
//  No  Name                       Code    Sd Mob Att Def  Sp1  Sp2   X   Y
    { 1, "VANE Fighters",             "VF",    1,  1,  6,  6,    0,    0,  3,  1},
    { 2, "Abbey Dwellers",            "AD",    1,  1,  3,  3,    0,    0, 17, 10},
    { 3, "Dabble and Wist",           "DB",    1,  1,  3,  3,    0,    0, 13,  9},
    { 4, "Hon Clover and Co.",        "HC",    1,  2,  5,  6,    0,    0, 11,  6},
    { 5, "Tobiah Lanternsmith",       "TL",    1,  1,  4,  7,    0,    0, 12,  4},
    { 6, "Lord Ashgrove",             "LA",    1,  3,  5,  3,    0,    0, 10,  9},
    { 7, "Fenna and Co.",             "FC",    1,  2,  4,  4,    0,    0,  3,  1},
    { 8, "Gorbash",                   "G",     1,  2,  6,  3,    0,    0, 16,  5},
    { 9, "Flintbeak Dunmore",         "FD",    1,  2,  6,  4,  811,    0, 18,  5},
    {10, "Pemberton",                 "P",     1,  2,  4,  5,    0,    0, 18,  9},
    {11, "Slitfang and Sea Rats",     "S",     2,  1,  4,  4,    0,    0,  1,  3},
    {12, "Murkwing",                  "M",     2,  2,  6,  6,    0,    0, 16,  8},
    {13, "Bilgrum and Sea Rats",      "BG",    2,  1,  5,  4,    0,    0, 14,  1},
    {14, "Scuttlebane and Sea Rats",  "SC",    2,  2,  3,  3,    0,    0, 16,  1},
    {15, "Vorgash",                   "VG",    2,  3,  7,  5,    0,    0,  1,  3},
    {16, "Ashscar",                   "AS",    2,  1,  6,  6,    0,    0, 17,  8},
    {17, "Barnacle and Sea Rats",     "BN",    2,  2,  4,  3,    0,    0, 13,  7},
    {18, "Kelpjaw and Sea Rats",      "K",     2,  1,  4,  5,    0,    0, 13,  6},
    {19, "Wartnose and Sea Rats",     "W",     2,  2,  4,  5,    0,    0,  8, 10},
    {20, "Lashgill and Sea Rats",     "L",     2,  2,  3,  4,    0,    0, 10, 10},
    {21, "Boat",                      "BT",    0,  0,  0,  0,    0,    0,  1,  3},
    {22, "Boat",                      "BT",    0,  0,  0,  0,    0,    0, 14,  1},
    {23, "Boat",                      "BT",    0,  0,  0,  0,    0,    0, 10,  9},
    {24, "Boat",                      "BT",    0,  0,  0,  0,    0,    0,  3,  1},
}};

// Rows 1..10 from the top; columns 1..18 from the left.
constexpr TerrainRows kMap = {
    "222 222 222 222 224 446",
    "222 222 222 222 244 466",
    "222 222 222 224 444 666",
    "222 222 222 244 466 666",
    "222 222 222 444 466 666",
    "222 222 222 443 336 666",
    "222 222 222 333 133 666",
    "222 222 222 400 103 666",
    "222 222 224 701 003 366",
    "222 222 244 001 000 086",
};
// clang-format on

void Buildings(GameState& g, BoardView& v) {
    // Each call shows the other building's key entry as well, and with both flags false the two
    // can run in either order. Both terrains end up with a move cost of 1 and a defense bonus of
    // 4.
    DefineFortress(g, v, false);
    DefineAbbey(g, v, false);
}

}  // namespace

const ScenarioDefinition& Fenlight() {
    // The 7 that opens "701" in row 9 is column 10, giving (10, 9) in the first list. The 8 in
    // "086" of row 10 is column 17, giving (17, 10) in the second. The third list holds both
    // squares, so it changes whenever one of the others does.
    static const ScenarioDefinition kScenario{
        6, "Fenlight", "FL", "Fenlight", kRoster, kMap, Buildings, 11, 11,
        {{10, 9}},
        {{17, 10}},
        {{10, 9}, {17, 10}},
    };
    return kScenario;
}

}  // namespace qm
