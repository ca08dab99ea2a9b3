#pragma once

#include "board/board_window.h"

namespace qm {

void cmdMove_Click(BoardWindow& w);
void MoveSquareClicked(BoardWindow& w);
void cmdDoneSel_Click(BoardWindow& w);

}  // namespace qm
