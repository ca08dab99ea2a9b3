/*
 * Holds the fixed tables for terrain: how each code looks and what it costs or gives in play.
 * Looks are constant and returned by value, while rules are written into a table the caller owns.
 */
#include "core/terrain.h"

namespace qm {

TerrainLook LookOfTerrain(std::uint8_t code) {
    // Rows stand in TerrainCode order, because the code is the index; a new terrain needs its row
    // at the matching place.
    static constexpr std::array<TerrainLook, kTerrainCount> kLooks = {{
        {"Plain", {255, 255, 255}, {0, 0, 128}},
        {"Mountain", {128, 128, 0}, {255, 255, 128}},
        {"Ocean", {0, 0, 255}, {255, 255, 255}},
        {"Stream", {0, 255, 255}, {64, 64, 0}},
        {"Sand", {255, 255, 0}, {64, 0, 0}},
        {"Swamp", {64, 64, 0}, {255, 128, 0}},
        {"Forest", {0, 128, 0}, {0, 0, 128}},
        {"Duskrock", {128, 0, 0}, {255, 224, 192}},
        {"Greyholt", {192, 0, 0}, {255, 255, 255}},
    }};
    if (code >= kTerrainCount) {
        return {nullptr, {0, 0, 0}, {0, 0, 0}};
    }
    return kLooks[code];
}

// Values follow the member order of TerrainRule: sand costs 3 to move, adds 0 to attacks down and
// 1 to defense. Reordering those members would silently change the rules.
void InitTerrainRules(TerrainRuleTable& rules) {
    rules[kPlain] = {1, 0, 0, true, false, "1 To move"};
    rules[kMountain] = {5,
                        3,
                        2,
                        true,
                        false,
                        "5 to move, no indirect attack, +3 to attack down, 2 for defense, and no "
                        "indirect attack"};
    rules[kOcean] = {1, 0, 2, true, true, "1 to move, 2 for defense, and requires a boat"};
    rules[kStream] = {1, 0, 0, true, true, "1 to move and requires a boat"};
    rules[kSand] = {3, 0, 1, true, false, "3 to move and 1 for defense"};
    rules[kSwamp] = {2, 0, 0, true, false, "2 to move"};
    rules[kForest] = {2, 0, 2, true, false, "2 to move and 2 for defense"};
}

}  // namespace qm
