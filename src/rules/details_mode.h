#pragma once

#include "board/board_window.h"

namespace qm {

void mnuPeopleDetails_Click(BoardWindow& w);
void cmdSquareDetails_Click(BoardWindow& w);
void cmdSeeTerDet_Click(BoardWindow& w, int index);
// Help commands of the board window.
void mnuHelp_Click(BoardWindow& w);
void mnuGetStarted_Click(BoardWindow& w);
void mnuItemDetails_Click(BoardWindow& w);
void mnuSummaryTerrain_Click(BoardWindow& w);

}  // namespace qm
