#pragma once

#include "board_state/board_window.h"

namespace qm {

// "&Host This Game..." of the Options menu.
void mnuHost_Click(BoardWindow& w);

}  // namespace qm
