#pragma once

#include "board_state/board_window.h"

namespace qm {

// The board window's caption is built in three steps: the scenario's
// caption title (only for a known scenario; the window's initial caption
// otherwise), then " Quillmark - " and FileTitle, then the players.
void SetCaptionTitle(BoardWindow& w);
void AppendFileTitle(BoardWindow& w);
void AppendPlayers(BoardWindow& w);
// All three from the initial caption.
void RebuildCaption(BoardWindow& w);

}  // namespace qm
