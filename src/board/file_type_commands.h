#pragma once

#include "board/board_window.h"

namespace qm {

// "Add and Remove the &QMK Filetype".
void mnuQMK_Click(BoardWindow& w);

}  // namespace qm
