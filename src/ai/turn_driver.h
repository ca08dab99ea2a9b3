#pragma once

#include "board/board_window.h"

namespace qm {

// The tick of tmrAI.
void tmrAI_Timer(BoardWindow& w);

}  // namespace qm
