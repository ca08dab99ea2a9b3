/*
 * Toggles one shared description box for whichever terrain's button is pressed. The button's
 * caption decides the direction, so Open and Close must change caption, box and button states
 * together. While the box is open the other buttons are locked, and so its text belongs to one
 * terrain at a time.
 */
#include "rules/terrain_info.h"

#include <string>

#include "core/board_captions.h"

namespace qm {
namespace {

void Open(BoardWindow& w, int index) {
    const auto k = static_cast<std::size_t>(index);
    const TerrainRule& rule = w.g.TerrainRules.at(k);
    Control& text = w.v.lblTerrainDescription;
    w.v.cmdSeeTerDet.at(k).caption = kTerrainOpenCaption;
    text.visible = true;
    text.top = w.v.lblTerrKey.at(k).top;
    text.caption = w.v.lblTerrKey.at(k).caption + "\nMobility: " + std::to_string(rule.MoveCost) +
                   "\nAttack: " + std::to_string(rule.AttackDownBonus) +
                   "\nDefense: " + std::to_string(rule.DefenseBonus) +
                   "\nComments: " + rule.Description;
    // Switching off every button and then k's back on leaves closing this same terrain as the next
    // step.
    for (Control& button : w.v.cmdSeeTerDet) {
        button.enabled = false;
    }
    w.v.cmdSeeTerDet.at(k).enabled = true;
}

void Close(BoardWindow& w, int index) {
    w.v.cmdSeeTerDet.at(static_cast<std::size_t>(index)).caption = kTerrainShutCaption;
    w.v.lblTerrainDescription.caption.clear();
    w.v.lblTerrainDescription.visible = false;
    for (Control& button : w.v.cmdSeeTerDet) {
        button.enabled = true;
    }
}

}  // namespace

void cmdSeeTerDet_Click(BoardWindow& w, int index) {
    // Checked first, because at() throws on an index outside the array.
    if (index < 0 || index >= kTerrainCount) {
        return;
    }
    if (w.v.cmdSeeTerDet.at(static_cast<std::size_t>(index)).caption == kTerrainOpenCaption) {
        Close(w, index);
    } else {
        Open(w, index);
    }
}

}  // namespace qm
