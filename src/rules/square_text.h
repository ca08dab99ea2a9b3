#pragma once

#include "board_state/board_window.h"

namespace qm {

// Clears the text of square (x, y) and shows again, in roster order, the
// entries that still stand on it.
void RedrawSquareText(BoardWindow& w, int x, int y);

}  // namespace qm
