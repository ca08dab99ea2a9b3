/*
 * Moves the focus between controls by name and lets the default button follow it. MoveFocus checks
 * the target, records it, then runs the lost-focus handler of the old control and the got-focus
 * handler of the new one, where they have one.
 */
#include "launcher/launcher_focus.h"

#include <algorithm>

namespace qm {
namespace {

bool TakesFocus(LauncherView& v, std::string_view name) {
    const FormControl* c = FindLauncherControl(v, name);
    const bool inTabOrder =
        std::find(v.tabOrder.begin(), v.tabOrder.end(), name) != v.tabOrder.end();
    return c != nullptr && inTabOrder && c->Usable();
}

void FocusLeaves(Launcher& l, std::string_view name) {
    if (name == "txtNewFilePath") {
        txtNewFilePath_LostFocus(l);
    } else if (name == "fileLoad") {
        fileLoad_LostFocus(l);
    }
}

void FocusArrives(Launcher& l, std::string_view name) {
    if (name == "txtNewFilePath") {
        txtNewFilePath_GotFocus(l);
    } else if (name == "chkComputer") {
        chkComputer_GotFocus(l);
    } else if (name == "fileLoad") {
        fileLoad_GotFocus(l);
    }
}

}  // namespace

void MoveFocus(Launcher& l, std::string_view name) {
    if (l.v.focus == name || !TakesFocus(l.v, name)) {
        return;
    }
    const std::string old = l.v.focus;
    l.v.focus = std::string(name);
    // Leaving comes before arriving: from txtNewFilePath to chkComputer, the first call clears
    // cmdNew as the default and the second sets it again. The other way round, no default button
    // would remain.
    FocusLeaves(l, old);
    FocusArrives(l, name);
}

void txtNewFilePath_GotFocus(Launcher& l) {
    MakeDefaultButton(l, "cmdNew");
}

void txtNewFilePath_LostFocus(Launcher& l) {
    StopBeingDefault(l, "cmdNew");
}

void chkComputer_GotFocus(Launcher& l) {
    MakeDefaultButton(l, "cmdNew");
}

void fileLoad_GotFocus(Launcher& l) {
    MakeDefaultButton(l, "cmdLoad");
}

void fileLoad_LostFocus(Launcher& l) {
    StopBeingDefault(l, "cmdLoad");
}

void MakeDefaultButton(Launcher& l, std::string_view name) {
    l.v.defaultButton = std::string(name);
}

void StopBeingDefault(Launcher& l, std::string_view name) {
    // Leaves alone a default that has since passed to another button.
    if (l.v.defaultButton == name) {
        l.v.defaultButton.clear();
    }
}

}  // namespace qm
