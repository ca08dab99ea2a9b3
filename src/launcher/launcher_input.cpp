/*
 * Turns a person's input into handler calls and reports whether it was done, refused, unknown or
 * too late. The entry points check what applies of the name, the closed flag and the control's
 * state, then pass their work to RunEvent, which counts how deep handlers are nested. When the
 * outermost one ends, RunEvent catches up on a delayed list refresh and moves the focus off a
 * control that can no longer hold it.
 */
#include "launcher/launcher_input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "launcher/background_info.h"
#include "launcher/launcher_focus.h"
#include "launcher/name_field.h"
#include "launcher/new_game_wizard.h"
#include "launcher/saved_games.h"

namespace qm {
namespace {

using Handler = void (*)(Launcher&);

// A name here must also be known to FindLauncherControl, as the press functions use its result
// without a null test.
constexpr auto kButtons = std::to_array<std::pair<std::string_view, Handler>>({
    {"cmdNew", cmdNew_Click},
    {"cmdLoad", cmdLoad_Click},
    {"cmdDelete", cmdDelete_Click},
    {"cmdBrowse", cmdBrowse_Click},
    {"cmdJoin", cmdJoin_Click},
    {"cmdBackGround", cmdBackGround_Click},
    {"cmdExit", cmdExit_Click},
});

Handler ButtonHandler(std::string_view name) {
    for (const auto& [button, handler] : kButtons) {
        if (button == name) {
            return handler;
        }
    }
    return nullptr;
}

// A control the logic disabled or hid while it had the focus hands the
// focus on to the next one in the tab order that can take it.
void KeepFocusUsable(Launcher& l) {
    const FormControl* focused = FindLauncherControl(l.v, l.v.focus);
    if (l.closed || focused == nullptr || focused->Usable()) {
        return;
    }
    const auto& order = l.v.tabOrder;
    const auto at = std::find(order.begin(), order.end(), l.v.focus);
    const std::size_t start = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin());
    // Starts just after the current place and wraps round: with 13 names and start 11, the steps
    // try 12, then 13 % 13 = 0, then 1. If nothing is usable, the focus stays where it is.
    for (std::size_t step = 1; step <= order.size(); ++step) {
        const std::string& next = order.at((start + step) % order.size());
        const FormControl* c = FindLauncherControl(l.v, next);
        if (c != nullptr && c->Usable()) {
            MoveFocus(l, next);
            return;
        }
    }
}

// Runs body as one event. A further event that comes in while a handler runs raises handlerDepth
// to 2; when it ends the depth is 1 again, so the refresh and the focus check still wait for the
// outer handler.
template <typename F>
FormInput RunEvent(Launcher& l, F&& body) {
    if (l.closed) {
        return FormInput::Closed;
    }
    ++l.handlerDepth;
    body();
    --l.handlerDepth;
    // The flag is only a yes or no, so several folder changes during one handler cost a single
    // refresh.
    if (l.handlerDepth == 0 && l.refreshPending && !l.closed) {
        l.refreshPending = false;
        RefreshFileList(l);
    }
    if (l.handlerDepth == 0) {
        KeepFocusUsable(l);
    }
    return FormInput::Done;
}

FormControl* List(Launcher& l, std::string_view list) {
    if (list == "lstScenarios") {
        return &l.v.lstScenarios;
    }
    if (list == "fileLoad") {
        return &l.v.fileLoad;
    }
    return nullptr;
}

// Any other name is taken as fileLoad, so List must have accepted the name first.
void ListClick(Launcher& l, std::string_view list, int entry) {
    if (list == "lstScenarios") {
        lstScenarios_Click(l, entry);
    } else {
        fileLoad_Click(l, entry);
    }
}

void ListDoubleClick(Launcher& l, std::string_view list) {
    if (list == "lstScenarios") {
        lstScenarios_DblClick(l);
    } else {
        fileLoad_DblClick(l);
    }
}

bool HasEntry(const FormControl& list, int entry) {
    // Entries count from 1: a list of three takes 1 to 3, and an empty list takes none.
    return entry >= 1 && entry <= static_cast<int>(list.entries.size());
}

}  // namespace

FormInput PressLauncherButton(Launcher& l, std::string_view name) {
    const Handler handler = ButtonHandler(name);
    if (handler == nullptr) {
        return FormInput::Unknown;
    }
    if (l.closed) {
        return FormInput::Closed;
    }
    if (!FindLauncherControl(l.v, name)->Usable()) {
        return FormInput::Refused;
    }
    return RunEvent(l, [&] {
        // The focus moves first, so the old control's lost-focus handler runs before the button's
        // own.
        MoveFocus(l, name);
        handler(l);
    });
}

// Unlike a click, this leaves the focus where it is.
FormInput PressDefaultButton(Launcher& l) {
    const Handler handler = ButtonHandler(l.v.defaultButton);
    if (l.closed) {
        return FormInput::Closed;
    }
    if (handler == nullptr || !FindLauncherControl(l.v, l.v.defaultButton)->Usable()) {
        return FormInput::Refused;
    }
    return RunEvent(l, [&] { handler(l); });
}

namespace {

// A click on an entry of a list, as far as a person could make it: the
// list must be there, usable and hold the entry.
template <typename Handler>
FormInput OnListEntry(Launcher& l, std::string_view list, int entry, Handler handler) {
    FormControl* control = List(l, list);
    if (control == nullptr) {
        return FormInput::Unknown;
    }
    if (l.closed) {
        return FormInput::Closed;
    }
    if (!control->Usable() || !HasEntry(*control, entry)) {
        return FormInput::Refused;
    }
    return RunEvent(l, [&] { handler(*control); });
}

}  // namespace

FormInput ClickListEntry(Launcher& l, std::string_view list, int entry) {
    return OnListEntry(l, list, entry, [&](FormControl&) {
        MoveFocus(l, list);
        ListClick(l, list, entry);
    });
}

FormInput DoubleClickListEntry(Launcher& l, std::string_view list, int entry) {
    return OnListEntry(l, list, entry, [&](FormControl& control) {
        if (control.selected != entry) {
            MoveFocus(l, list);
            ListClick(l, list, entry);
        }
        ListDoubleClick(l, list);
    });
}

FormInput TypeNameText(Launcher& l, std::string_view text) {
    if (l.closed) {
        return FormInput::Closed;
    }
    const FormControl& field = l.v.txtNewFilePath;
    if (!field.Usable() || field.locked) {
        return FormInput::Refused;
    }
    return RunEvent(l, [&] {
        MoveFocus(l, "txtNewFilePath");
        SetNameText(l, AcceptNameText(text));
    });
}

FormInput SetComputerBox(Launcher& l, bool ticked) {
    if (l.closed) {
        return FormInput::Closed;
    }
    if (!l.v.chkComputer.Usable()) {
        return FormInput::Refused;
    }
    return RunEvent(l, [&] {
        MoveFocus(l, "chkComputer");
        l.v.chkComputer.value = ticked ? 1 : 0;
    });
}

FormInput FocusLauncherControl(Launcher& l, std::string_view name) {
    const FormControl* control = FindLauncherControl(l.v, name);
    if (control == nullptr) {
        return FormInput::Unknown;
    }
    if (l.closed) {
        return FormInput::Closed;
    }
    // MoveFocus would silently ignore a control outside the tab order, such as a label, so it is
    // refused here and not reported as Done.
    if (!control->Usable() ||
        std::find(l.v.tabOrder.begin(), l.v.tabOrder.end(), name) == l.v.tabOrder.end()) {
        return FormInput::Refused;
    }
    return RunEvent(l, [&] { MoveFocus(l, name); });
}

FormInput FolderChanged(Launcher& l) {
    if (l.closed) {
        return FormInput::Closed;
    }
    // Refreshing now could change the list under the running handler, so only the flag is set;
    // RunEvent acts on it.
    if (l.handlerDepth > 0) {
        l.refreshPending = true;
        return FormInput::Done;
    }
    return RunEvent(l, [&] { RefreshFileList(l); });
}

FormInput CloseLauncherWindow(Launcher& l) {
    // No control is checked, so this works whatever the view shows. cmdExit_Click sets closed,
    // which keeps RunEvent from refreshing the list or moving the focus afterwards.
    return RunEvent(l, [&] { cmdExit_Click(l); });
}

}  // namespace qm
