/*
 * Takes button presses and the close box of the start-up form and answers with what became of
 * them. A name is matched to its handler and button first, so an unknown name gives Unknown even
 * when the form is closed.
 */
#include "startup/startup_input.h"

namespace qm {

FormInput PressStartupButton(StartupForm& f, std::string_view name) {
    void (*handler)(StartupForm&) = nullptr;
    FormControl* button = nullptr;
    if (name == "cmdYes") {
        handler = cmdYes_Click;
        button = &f.v.cmdYes;
    } else if (name == "cmdNo") {
        handler = cmdNo_Click;
        button = &f.v.cmdNo;
    } else if (name == "cmdHelp") {
        handler = cmdHelp_Click;
        button = &f.v.cmdHelp;
    } else {
        return FormInput::Unknown;
    }
    // Tested before shown: CommandCheck also hides the form, and a finished form would otherwise
    // be reported as Refused.
    if (f.closed) {
        return FormInput::Closed;
    }
    if (!f.v.shown || !button->Usable()) {
        return FormInput::Refused;
    }
    f.v.focus = std::string(name);
    handler(f);
    return FormInput::Done;
}

FormInput CloseStartupWindow(StartupForm& f) {
    if (f.closed) {
        return FormInput::Closed;
    }
    f.closed = true;
    f.v.shown = false;
    f.ports.host->EndProgram();
    return FormInput::Done;
}

}  // namespace qm
