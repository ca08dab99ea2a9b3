/*
 * Turns a copy of the host's view into the one the joining player sees, and tells which menu
 * entries that player's machine answers itself. The host's own view stays untouched.
 */
#include "net/joined_view.h"

#include <algorithm>
#include <array>

namespace qm::net {

bool OpensOnThisMachine(const std::string& controlName) {
    static constexpr std::array<std::string_view, 5> kLocal = {
        "mnuHelp", "mnuGetStarted", "mnuItemDetails", "mnuSummaryTerrain", "mnuAbout"};
    return std::find(kLocal.begin(), kLocal.end(), controlName) != kLocal.end();
}

BoardView JoinedView(const BoardView& host, bool myTurn, const std::string& notice) {
    BoardView v = host;
    for (Control* hidden :
         {&v.New, &v.Open, &v.mnuSave, &v.mnuSaveAs, &v.mnuOptions, &v.mnuTools}) {
        hidden->visible = false;
    }
    v.File.enabled = true;
    v.mnuExit.enabled = true;
    v.mnuExit.visible = true;
    v.mnuItemDetails.enabled = true;
    v.mnuSummaryTerrain.enabled = true;
    v.tmrAI.enabled = false;  // the host's computer, if any, plays at the host
    // Either reason alone is enough: the host's turn with an empty notice, or a notice on this
    // player's own turn. Otherwise these controls keep the state the host gave them, since nothing
    // here switches them on.
    if (!myTurn || !notice.empty()) {
        for (Control* c :
             {&v.cmdMove, &v.cmdAttack, &v.cmdDoneSel, &v.cmdSquareDetails, &v.mnuPeopleDetails}) {
            c->enabled = false;
        }
        for (Control& c : v.cmdSeeTerDet) {
            c.enabled = false;
        }
        for (Control& c : v.chkItems) {
            c.enabled = false;
        }
    }
    if (!notice.empty()) {
        v.lblStatus.caption = notice;
    }
    return v;
}

}  // namespace qm::net
