#pragma once

#include "board_state/board_window.h"

namespace qm {

// The "..." button beside terrain key k: opens that terrain's rules beside
// the key, or closes them again ("&X").
void cmdSeeTerDet_Click(BoardWindow& w, int index);

}  // namespace qm
