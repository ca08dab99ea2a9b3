#pragma once

#include "board_state/board_window.h"

namespace qm {

// "&About": opens the about window; the entry stays disabled while it is open.
void mnuAbout_Click(BoardWindow& w);
void AboutWindowClosed(BoardWindow& w);

}  // namespace qm
