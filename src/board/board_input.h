#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "board_state/board_window.h"

namespace qm {

// Input to the board window. Each call is one event, run to its end; a
// press or tick on a hidden or disabled control is refused. The program's
// end inside an event is caught here.
enum class InputResult { Done, Refused, Unknown, Ended };

// Who gave an input. While a side that the person at this board does not
// play is to move, the person's share in that turn (square clicks outside
// details mode, box ticks, Move, Attack, Done Selecting) is refused, so
// that nobody can spoil the turn under the computer's plan; looking at
// squares, menus and help stay open. A player at another machine (Remote)
// holds the side w.remoteSide: to the person here that side is like a
// computer-played one, and the remote player's share in any other side's
// turn is refused the same way.
enum class InputOrigin { Person, Computer, Remote };

// True while the side to move takes no play from the person at this board.
bool PersonMayNotPlay(const BoardWindow& w);
// True while the side to move takes no play from the player at another machine.
bool RemoteMayNotPlay(const BoardWindow& w);

InputResult ClickSquareInput(BoardWindow& w, int x, int y,
                             InputOrigin origin = InputOrigin::Person);
// name is a control name: "cmdMove", "cmdSeeTerDet" (with index), "mnuSave", ...
InputResult PressControl(BoardWindow& w, std::string_view name, int index = 0,
                         InputOrigin origin = InputOrigin::Person);
InputResult SetCheckBox(BoardWindow& w, int box, bool ticked,
                        InputOrigin origin = InputOrigin::Person);
// One interval of tmrAI; delivered only while the timer is enabled. A tick
// that arrives inside another handler is deferred until that one ends.
InputResult TimerTick(BoardWindow& w);
// Closing the window with its close box.
InputResult CloseWindow(BoardWindow& w);
// The program is told to end from outside (a signal, the end of the desktop
// session). It may come while another handler waits for an answer: the
// game is saved as it stands without a question, the program ends, and
// that handler stops as soon as its question returns. `saveFailure` tells
// why a save that was due failed.
InputResult EndFromOutside(BoardWindow& w, std::string& saveFailure);
// The desktop session is about to end: the game is saved without a
// question, and the program goes on until the session ends it.
InputResult SaveForSessionEnd(BoardWindow& w, std::string& saveFailure);
// Loading the game named by FileTitle and GamePath.
InputResult OpenGame(BoardWindow& w);
// The about window opened by mnuAbout has closed.
InputResult CloseAboutWindow(BoardWindow& w);

// A change of the board from outside its controls (a networked game saved
// at a turn's end, its other side handed to the computer), run as one event.
InputResult RunOutsideEvent(BoardWindow& w, const std::function<void()>& change);

// The named control of the board window, or nullptr.
Control* FindControl(BoardWindow& w, std::string_view name, int index = 0);

}  // namespace qm
