#pragma once

#include <string_view>

#include "startup/startup_form.h"

namespace qm {

// A click on cmdYes, cmdNo or cmdHelp; refused while the form is not shown.
FormInput PressStartupButton(StartupForm& f, std::string_view name);
// The form's close box: the player chose neither, so the program ends.
FormInput CloseStartupWindow(StartupForm& f);

}  // namespace qm
