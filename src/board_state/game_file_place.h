#pragma once

#include <string>

#include "board_state/board_window.h"
#include "files/file_system.h"

namespace qm {

// Where the game is written: the real path found when it was loaded, or
// GamePath as it stands for a game that never was.
inline const std::string& GameFileOf(const BoardWindow& w) {
    return w.gameFile.empty() ? w.g.GamePath : w.gameFile;
}

// Takes `path` as the game's file: every link along it is resolved now,
// once, and never again at a save.
inline void SettleGameFile(BoardWindow& w, const std::string& path) {
    w.gameFile = w.ports.files->RealPath(path);
}

// A finished game leaves nothing behind: its file, and the link it was
// opened through. Neither removal follows a link.
inline void RemoveGameFile(BoardWindow& w) {
    FileSystem& fs = *w.ports.files;
    fs.Remove(GameFileOf(w));
    if (w.g.GamePath != GameFileOf(w) && fs.IsLink(w.g.GamePath)) {
        fs.Remove(w.g.GamePath);
    }
}

}  // namespace qm
