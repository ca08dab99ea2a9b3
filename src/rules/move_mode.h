#pragma once

#include "board_state/board_window.h"

namespace qm {

// Move starts a move; Done Moving ends it and passes the turn.
void cmdMove_Click(BoardWindow& w);
// A square click in move mode, the square in ClickX, ClickY.
void MoveSquareClicked(BoardWindow& w);
// Confirms the ticked items of a move, or the casualty while attack mode is on.
void cmdDoneSel_Click(BoardWindow& w);

}  // namespace qm
