#pragma once

#include <string_view>

#include "launcher/launcher.h"

namespace qm {

// Moves the focus as a click or the logic does, with the lost-focus and
// got-focus events. A hidden or disabled control cannot take it.
void MoveFocus(Launcher& l, std::string_view name);

// Which button Enter presses follows the focus.
void txtNewFilePath_GotFocus(Launcher& l);
void txtNewFilePath_LostFocus(Launcher& l);
void chkComputer_GotFocus(Launcher& l);
void fileLoad_GotFocus(Launcher& l);
void fileLoad_LostFocus(Launcher& l);

void MakeDefaultButton(Launcher& l, std::string_view name);
void StopBeingDefault(Launcher& l, std::string_view name);

}  // namespace qm
