#pragma once

#include "board_state/board_window.h"

namespace qm {

// Shows whose turn it is, after passing it to the other side when `pass`;
// wakes the computer opponent when it plays that side.
void ShowTurn(BoardWindow& w, bool pass);

// Recounts the units on the board; ends the game when a side has none.
void RecountUnits(BoardWindow& w);

// The winner's text, the game file deleted, the program ended at once.
[[noreturn]] void EndGame(BoardWindow& w);

}  // namespace qm
