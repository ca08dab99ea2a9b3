#pragma once

#include "launcher/launcher.h"

namespace qm {

// Reads the list of saved games again, keeping the selection while its file
// is still there.
void RefreshFileList(Launcher& l);
// Shows or hides the saved-games list with the note that goes with it.
void SetFileListVisible(Launcher& l, bool visible);

void fileLoad_Click(Launcher& l, int entry);
void fileLoad_DblClick(Launcher& l);
void cmdLoad_Click(Launcher& l);
void cmdDelete_Click(Launcher& l);
void cmdBrowse_Click(Launcher& l);

constexpr const char* kFolderMissingNote =
    "This folder does not exist yet. It will be made when you start a new game.";
constexpr const char* kFolderCannotBeMadeNote =
    "This folder does not exist, and a new game cannot make it: ";
constexpr const char* kFolderUnreadableNote = "The games in this folder cannot be read.";

}  // namespace qm
