#pragma once

#include <string>

#include "board_state/board_window.h"
#include "files/file_system.h"

namespace qm {

// The file system that holds the window's game files.
inline FileSystem& FilesOf(BoardWindow& w) {
    return w.ports.files != nullptr ? *w.ports.files : RealFileSystem();
}

// A save that failed, told with the path and the reason.
std::string SaveFailureText(const std::string& path, const std::string& reason);
void ShowSaveFailure(BoardWindow& w, const std::string& path, const std::string& reason);

// Refuses, with a message, to save a game of no known scenario.
bool CheckScenarioKnown(BoardWindow& w);

}  // namespace qm
