#pragma once

#include "board/board_window.h"

namespace qm {

// Opens the game of FileTitle and GamePath (Retry and Cancel on a failure).
void LoadGame(BoardWindow& w);
// Writes the game to GamePath; false when it could not be written.
bool SaveGame(BoardWindow& w);
// Every close of the board window goes through here.
void CloseBoard(BoardWindow& w);

void mnuSave_Click(BoardWindow& w);
void mnuSaveAs_Click(BoardWindow& w);
void New_Click(BoardWindow& w);
void Open_Click(BoardWindow& w);
void mnuExit_Click(BoardWindow& w);
void mnuConvertFile_Click(BoardWindow& w);
void mnuDefaultFilepath_Click(BoardWindow& w);
void mnuSummary_Click(BoardWindow& w);

}  // namespace qm
