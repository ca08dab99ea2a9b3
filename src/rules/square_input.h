#pragma once

#include "board_state/board_window.h"

namespace qm {

// Click on cell `row` of column group `column` (lbl1..lbl18).
void lbl_Click(BoardWindow& w, int column, int row);
// Routes the click in ClickX, ClickY: details mode first, then move mode,
// then attack mode.
void DispatchSquareClick(BoardWindow& w);

}  // namespace qm
