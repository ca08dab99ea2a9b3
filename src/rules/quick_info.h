#pragma once

#include "board_state/board_window.h"

namespace qm {

// The "Quick Info" frame beside square (x, y): its position and the summed
// mobility, attack and defense of everything on it.
void ShowQuickInfo(BoardWindow& w, int x, int y);

// Where the frame stands for square (x, y), in twips: right of and below the
// square, or left of it in the last two columns and above it in the last row.
int QuickInfoLeft(int x);
int QuickInfoTop(int y);

}  // namespace qm
