#pragma once

#include "board/board_window.h"

namespace qm {

void cmdAttack_Click(BoardWindow& w);

}  // namespace qm
