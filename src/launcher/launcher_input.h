#pragma once

#include <string_view>

#include "launcher/launcher.h"

namespace qm {

// Input to the launcher as a person gives it. Each call is one event, run
// to its end; a hidden or disabled control refuses it. Once a game has been
// opened or the program ended, every event is refused with Closed.

// A click on a button: it takes the focus, then its handler runs. Buttons:
// cmdNew, cmdLoad, cmdDelete, cmdBrowse, cmdBackGround, cmdExit.
FormInput PressLauncherButton(Launcher& l, std::string_view name);
// Enter: the default button, if there is one and it can be pressed.
FormInput PressDefaultButton(Launcher& l);
// lstScenarios or fileLoad; entries count from 1. A click focuses the list.
FormInput ClickListEntry(Launcher& l, std::string_view list, int entry);
// The second click of a double click; selects the entry first when the
// first click did not.
FormInput DoubleClickListEntry(Launcher& l, std::string_view list, int entry);
// The whole new text of txtNewFilePath after typing or pasting; the field
// keeps what it can hold (AcceptNameText).
FormInput TypeNameText(Launcher& l, std::string_view text);
FormInput SetComputerBox(Launcher& l, bool ticked);
// Tab or a click that moves the focus without pressing anything.
FormInput FocusLauncherControl(Launcher& l, std::string_view name);
// The default folder's content changed on disk. Inside another handler (a
// modal question is open) the refresh waits until that handler ends.
FormInput FolderChanged(Launcher& l);
// The window's close box ends the program.
FormInput CloseLauncherWindow(Launcher& l);

}  // namespace qm
