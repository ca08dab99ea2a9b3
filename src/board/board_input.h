#pragma once

#include <string>
#include <string_view>

#include "board_state/board_window.h"

namespace qm {

// Input as a person gives it. Each call is one event, run to its end; a
// press or tick on a hidden or disabled control is refused (false). The
// program's end inside an event is caught here.
enum class InputResult { Done, Refused, Unknown, Ended };

InputResult ClickSquareInput(BoardWindow& w, int x, int y);
// name is a control name: "cmdMove", "cmdSeeTerDet" (with index), "mnuSave", ...
InputResult PressControl(BoardWindow& w, std::string_view name, int index = 0);
InputResult SetCheckBox(BoardWindow& w, int box, bool ticked);
// One interval of tmrAI; delivered only while the timer is enabled. A tick
// that arrives inside another handler is deferred until that one ends.
InputResult TimerTick(BoardWindow& w);
// Closing the window with its close box.
InputResult CloseWindow(BoardWindow& w);
// Loading the game named by FileTitle and GamePath.
InputResult OpenGame(BoardWindow& w);
// The about window opened by mnuAbout has closed.
InputResult CloseAboutWindow(BoardWindow& w);

// The named control of the board window, or nullptr.
Control* FindControl(BoardWindow& w, std::string_view name, int index = 0);

}  // namespace qm
