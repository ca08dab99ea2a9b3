/*
 * Fills in the fortress and Abbey terrain rules and arranges their entries in the key.
 * DefineFortress and DefineAbbey each set the visibility of the other's entry too, so when both
 * run the later one decides. With both flags false their order makes no difference.
 */
#include "scenarios/scenario_definition.h"

namespace qm {
namespace {

// Key rows stand 360 apart, starting at 120 for row 0; row 7, for example, lies at 120 + 2520 =
// 2640.
constexpr int kFortressKeyTop = 120 + 360 * kFortress;

void ShowFortressKey(GameState& g, BoardView& v, const char* name) {
    g.FortressName = name;
    v.lblTerrKey[kFortress].caption = g.FortressName;
    v.lblTerrKey[kFortress].visible = true;
    v.cmdSeeTerDet[kFortress].visible = true;
}

}  // namespace

void DefineFortress(GameState& g, BoardView& v, bool hideAbbeyKey) {
    TerrainRule& row = g.TerrainRules[kFortress];
    // AttackDownBonus is left as it was on purpose.
    row.MoveCost = 1;
    row.DefenseBonus = 4;
    row.DirectAttack = true;
    row.NeedsBoat = false;
    row.Description = "1 to move and 4 for defense";
    ShowFortressKey(g, v, "Juniper Crag");
    v.lblTerrKey[kAbbey].visible = !hideAbbeyKey;
    // The button follows its label, so a hidden terrain cannot be opened.
    v.cmdSeeTerDet[kAbbey].visible = v.lblTerrKey[kAbbey].visible;
}

void DefineAbbey(GameState& g, BoardView& v, bool hideDuskrockKey) {
    TerrainRule& row = g.TerrainRules[kAbbey];
    row.MoveCost = 1;
    row.DefenseBonus = 4;
    row.DirectAttack = true;
    row.NeedsBoat = false;
    row.Description = "1 to move and 4 for defense";
    v.lblTerrKey[kAbbey].visible = true;
    v.cmdSeeTerDet[kAbbey].visible = true;
    if (hideDuskrockKey) {
        // The Abbey takes the fortress's row so that the key has no gap.
        v.lblTerrKey[kFortress].visible = false;
        v.lblTerrKey[kAbbey].top = kFortressKeyTop;
        v.cmdSeeTerDet[kAbbey].top = kFortressKeyTop;
    } else {
        v.lblTerrKey[kFortress].visible = true;
        v.cmdSeeTerDet[kFortress].visible = v.lblTerrKey[kFortress].visible;
    }
}

void DefineOwnFortress(GameState& g, BoardView& v, std::uint8_t defenseBonus,
                       const char* description, const char* name) {
    // Replacing the whole row also sets the attack bonus to 0, which DefineFortress and
    // DefineAbbey leave alone.
    g.TerrainRules[kFortress] = {1, 0, defenseBonus, true, false, description};
    ShowFortressKey(g, v, name);
}

}  // namespace qm
