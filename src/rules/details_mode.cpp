/*
 * Switches the board between playing and asking about squares. Turning details mode on disables
 * the Move, Attack and Done Selecting buttons and parks their states and the status text in
 * w.detailsSaved; turning it off puts them back. The menu item and the button share one toggle
 * keyed on g.DetailsMode. ShowSquareDetails lists what stands on a clicked square.
 */
#include "rules/details_mode.h"

#include <string>

#include "rules/quick_info.h"

namespace qm {
namespace {

constexpr const char* kResumeHint = "Click on the Square Information button to resume playing.";
constexpr const char* kClickSquares = "Click on the square(s) you would like more information on.";

void DetailsOn(BoardWindow& w) {
    DetailsSaved& saved = w.detailsSaved;
    // The three states are read before the buttons are disabled; the other way round DetailsOff
    // would restore them as disabled.
    saved.move = w.v.cmdMove.enabled;
    saved.attack = w.v.cmdAttack.enabled;
    saved.doneSel = w.v.cmdDoneSel.enabled;
    w.v.cmdDoneSel.enabled = false;
    w.v.cmdMove.enabled = false;
    w.v.cmdAttack.enabled = false;
    w.g.DetailsMode = true;
    w.v.mnuPeopleDetails.checked = true;
    saved.status = w.v.status();
    SetStatus(w, kResumeHint);
    w.v.lblDetailMore.caption = kClickSquares;
}

void DetailsOff(BoardWindow& w) {
    DetailsSaved& saved = w.detailsSaved;
    w.g.DetailsMode = false;
    w.v.mnuPeopleDetails.checked = false;
    SetStatus(w, saved.status);
    saved.status.clear();
    w.v.cmdMove.enabled = saved.move;
    w.v.cmdAttack.enabled = saved.attack;
    w.v.cmdDoneSel.enabled = saved.doneSel;
    w.v.fraQuickDetails.visible = false;
}

// Runs of equal names next to each other are listed once with their count.
std::string ListOfNames(const GameState& g, const std::vector<std::uint8_t>& entries) {
    std::string list;
    std::size_t i = 0;
    while (i < entries.size()) {
        const std::string& name = g.Units.at(entries[i]).Name;
        std::size_t run = 1;
        // Only neighbours are compared: Cart, Cart, Boat gives "Cart (2), Boat", while Cart, Boat,
        // Cart stays three items.
        while (i + run < entries.size() && g.Units.at(entries[i + run]).Name == name) {
            ++run;
        }
        list += name;
        if (run > 1) {
            list += " (" + std::to_string(run) + ")";
        }
        list += ", ";
        i += run;
    }
    // Cuts the last ", ". An empty list is skipped because size() - 2 would wrap to a huge length.
    if (!list.empty()) {
        list.resize(list.size() - 2);
    }
    return list;
}

}  // namespace

void mnuPeopleDetails_Click(BoardWindow& w) {
    if (w.g.DetailsMode) {
        DetailsOff(w);
    } else {
        DetailsOn(w);
    }
}

void cmdSquareDetails_Click(BoardWindow& w) {
    mnuPeopleDetails_Click(w);
}

void ShowSquareDetails(BoardWindow& w, int x, int y) {
    const SquareOccupants here = LocationOfPeople(w.g, x, y);
    w.v.lblDetailMore.caption = "Current Items: " + ListOfNames(w.g, here.entries);
    if (w.v.mnuSummary.checked) {
        ShowQuickInfo(w, x, y);
    }
}

}  // namespace qm
