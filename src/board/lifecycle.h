#pragma once

#include <string>

#include "board_state/board_window.h"

namespace qm {

// Opens the game of FileTitle and GamePath. A failure offers Retry (the load
// again, with the scenario already chosen kept) or Cancel (the program ends).
void LoadGame(BoardWindow& w);
// The load again from the file found when the game was loaded, without
// resolving GamePath anew.
void ReloadGame(BoardWindow& w);
// Writes the game to its file (GameFileOf); false, with the reason, when it was not
// written (a game of no known scenario never is).
bool SaveGame(BoardWindow& w, std::string* reason = nullptr);
// Every close of the board window goes through here. It saves first; when
// that fails and the player cancels, the window stays open (w.closed stays
// false). Otherwise the program ends, or with ReturnToLauncher the window
// closes for the launcher.
void CloseBoard(BoardWindow& w);
// The save of a close when nobody may be there to answer a question (the
// desktop session ends, the program is told to stop): the game as it
// stands, once, whatever a handler under way is waiting for. False, with
// the reason, when a save was due and failed.
bool SaveWithoutQuestions(BoardWindow& w, std::string& reason);

void mnuSave_Click(BoardWindow& w);
void mnuSaveAs_Click(BoardWindow& w);
void New_Click(BoardWindow& w);
void Open_Click(BoardWindow& w);
void mnuExit_Click(BoardWindow& w);
void mnuConvertFile_Click(BoardWindow& w);
void mnuDefaultFilepath_Click(BoardWindow& w);
void mnuSummary_Click(BoardWindow& w);

// The Display Summary option: its check mark from the settings, and a new
// value stored (the check mark then shows what was stored).
void LoadSummaryOption(BoardWindow& w);
void SaveSummaryOption(BoardWindow& w, bool value);

// The settings store refused a change (a full disk, a read-only file): the
// player is told, with what becomes of the setting, and the game goes on.
void TellSettingNotStored(BoardWindow& w, const std::string& setting, const std::string& outcome);

}  // namespace qm
