#pragma once

#include "board_state/board_window.h"
#include "rules/help_commands.h"
#include "rules/terrain_info.h"

namespace qm {

// Both switch details mode on and off.
void mnuPeopleDetails_Click(BoardWindow& w);
void cmdSquareDetails_Click(BoardWindow& w);

// What a click on (x, y) shows while details mode is on.
void ShowSquareDetails(BoardWindow& w, int x, int y);

}  // namespace qm
