/*
 * Sets up the launcher's controls as they first appear and finds them by name. kControls ties each
 * name to a member of LauncherView; the tab order is a list of such names, and a control's
 * tabIndex is derived from its position there. A change of the order must go through SetTabIndex
 * or be followed by NumberTabOrder, or the two drift apart.
 */
#include "launcher/launcher_view.h"

#include <algorithm>
#include <array>
#include <utility>

#include "scenarios/scenario_catalogue.h"

namespace qm {
namespace {

using Member = FormControl LauncherView::*;

// Pointers to members, not to objects, let one table serve every view; a control left out of it
// cannot be found by name.
constexpr auto kControls = std::to_array<std::pair<std::string_view, Member>>({
    {"lblProgramName", &LauncherView::lblProgramName},
    {"lblInstructions", &LauncherView::lblInstructions},
    {"txtNewFilePath", &LauncherView::txtNewFilePath},
    {"cmdNew", &LauncherView::cmdNew},
    {"fileLoad", &LauncherView::fileLoad},
    {"cmdLoad", &LauncherView::cmdLoad},
    {"cmdDelete", &LauncherView::cmdDelete},
    {"cmdJoin", &LauncherView::cmdJoin},
    {"lblYouAre", &LauncherView::lblYouAre},
    {"txtLocation", &LauncherView::txtLocation},
    {"cmdBrowse", &LauncherView::cmdBrowse},
    {"lblFolderNote", &LauncherView::lblFolderNote},
    {"cmdBackGround", &LauncherView::cmdBackGround},
    {"txtBackGround", &LauncherView::txtBackGround},
    {"lstScenarios", &LauncherView::lstScenarios},
    {"lblScenarioBackground", &LauncherView::lblScenarioBackground},
    {"chkComputer", &LauncherView::chkComputer},
    {"cmdExit", &LauncherView::cmdExit},
});

// Labels take no focus and have no place in the tab order.
const std::vector<std::string> kInitialTabOrder = {
    "txtNewFilePath", "cmdNew",    "fileLoad",      "cmdLoad",       "cmdDelete",
    "txtLocation",    "cmdBrowse", "cmdBackGround", "txtBackGround", "lstScenarios",
    "chkComputer",    "cmdJoin",   "cmdExit",
};

void NumberTabOrder(LauncherView& v) {
    for (std::size_t i = 0; i < v.tabOrder.size(); ++i) {
        if (FormControl* c = FindLauncherControl(v, v.tabOrder[i])) {
            c->tabIndex = static_cast<int>(i);
        }
    }
}

}  // namespace

LauncherView::LauncherView() {
    lblProgramName.caption = "Quillmark";
    lblProgramName.font = {"Arial", 24, true};
    lblInstructions.caption = kFirstInstructions;
    lblInstructions.font = {"Times New Roman", 12, false};
    cmdNew.caption = kNewCaption;
    cmdNew.enabled = false;  // the name field starts empty
    cmdLoad.caption = "&Load";
    cmdLoad.enabled = false;
    cmdDelete.caption = "&Delete Game";
    cmdDelete.enabled = false;
    cmdJoin.caption = "&Join Game...";
    lblYouAre.caption = "Default Filepath:";
    txtLocation.locked = true;  // it shows the folder; the board's Options menu changes it
    cmdBrowse.caption = "&Browse";
    lblFolderNote.visible = false;
    // cmdBackGround_Click compares this text with kEnterBackgroundCaption, so the two must stay
    // equal, or the first click would run LeaveBackground.
    cmdBackGround.caption = "Quillmark Background &Information";
    txtBackGround.visible = false;
    txtBackGround.locked = true;
    lstScenarios.visible = false;
    // Titles go in by rising id, so entry n of the list, counted from 1, is scenario n. Each id up
    // to kScenarioCount must be in the catalogue, as the result is used without a null test.
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        lstScenarios.entries.emplace_back(FindScenario(id)->title);
    }
    lblScenarioBackground.visible = false;
    chkComputer.caption = "&Computer";
    chkComputer.visible = false;
    cmdExit.caption = "E&xit";
    tabOrder = kInitialTabOrder;
    NumberTabOrder(*this);
}

FormControl* FindLauncherControl(LauncherView& v, std::string_view name) {
    for (const auto& [controlName, member] : kControls) {
        if (controlName == name) {
            return &(v.*member);
        }
    }
    return nullptr;
}

// Takes the name out, then puts it back at an index counted in the shortened list. With the
// initial 13 names, index 99 becomes 12, the end, and -5 becomes 0; moving cmdJoin from 11 to 1
// pushes cmdNew to 2. The name must not point into tabOrder itself, as it is read again after the
// erase.
void SetTabIndex(LauncherView& v, std::string_view name, int index) {
    const auto it = std::find(v.tabOrder.begin(), v.tabOrder.end(), name);
    if (it == v.tabOrder.end()) {
        return;
    }
    v.tabOrder.erase(it);
    const auto at = std::min(static_cast<std::size_t>(std::max(index, 0)), v.tabOrder.size());
    v.tabOrder.insert(v.tabOrder.begin() + static_cast<std::ptrdiff_t>(at), std::string(name));
    NumberTabOrder(v);
}

}  // namespace qm
