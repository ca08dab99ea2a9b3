#pragma once

#include "board/board_window.h"

namespace qm {

void mnuPeopleDetails_Click(BoardWindow& w);
void cmdSquareDetails_Click(BoardWindow& w);
void cmdSeeTerDet_Click(BoardWindow& w, int index);

}  // namespace qm
