#pragma once

#include <string>

#include "core/board_view.h"

namespace qm::net {

// The names of the board window's entries that open on the joining
// player's own machine: help pages and the about window.
bool OpensOnThisMachine(const std::string& controlName);

// What the joining player's board window shows of the host's view: the
// board and the controls of a turn as the host shows them, usable on this
// player's turn only; of the menus, the help of this machine and Exit to
// leave (files, settings and options stay with the host); and, while the
// line is down, the notice in the status line with nothing to press.
BoardView JoinedView(const BoardView& host, bool myTurn, const std::string& notice);

}  // namespace qm::net
