#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qm {

// Terrain codes as stored in the TerrainMap. Only 0..8 are terrains.
enum TerrainCode : std::uint8_t {
    kPlain = 0,
    kMountain = 1,
    kOcean = 2,
    kStream = 3,
    kSand = 4,
    kSwamp = 5,
    kForest = 6,
    kFortress = 7,
    kAbbey = 8,
};
constexpr int kTerrainCount = 9;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct TerrainLook {
    const char* name;  // caption of the terrain key
    Rgb background;
    Rgb text;
};

// Name and colours of a code; nullptr name and black on black above 8.
TerrainLook LookOfTerrain(std::uint8_t code);

struct TerrainRule {
    std::uint8_t MoveCost = 0;
    std::uint8_t AttackDownBonus = 0;
    std::uint8_t DefenseBonus = 0;
    bool DirectAttack = false;
    bool NeedsBoat = false;
    std::string Description;
    friend bool operator==(const TerrainRule&, const TerrainRule&) = default;
};

using TerrainRuleTable = std::array<TerrainRule, kTerrainCount>;

// Fills rows 0..6 with the standard rules; rows 7 and 8 are left alone.
void InitTerrainRules(TerrainRuleTable& rules);

}  // namespace qm
