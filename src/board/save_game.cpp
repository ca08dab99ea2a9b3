/*
 * Writes the game to its file, either in place or under a name the player picks. Both menu
 * commands first refuse a game of unknown scenario and then go through SaveGame, which returns the
 * outcome and leaves it to the caller to show a failure. Save As switches the window to the new
 * file before writing and switches back if the write fails.
 */
#include <filesystem>

#include "board/game_files.h"
#include "board/lifecycle.h"
#include "board/window_caption.h"
#include "files/game_file_writer.h"
#include "files/reason_text.h"
#include "scenarios/scenario_catalogue.h"

namespace qm {
namespace {

constexpr const char* kUnknownScenarioText =
    "This game cannot be saved: the scenario it plays is not known.";

// For a path such as games/a.qmk this gives games, and NameOf gives a.qmk; a bare file name gives
// an empty folder.
std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

std::string SaveFailureText(const std::string& path, const std::string& reason) {
    return "The game could not be saved to\n" + path + "\n" + AsSentence(reason);
}

void ShowSaveFailure(BoardWindow& w, const std::string& path, const std::string& reason) {
    Message(w, SaveFailureText(path, reason), Buttons::OK, "", Icon::Warning);
}

bool CheckScenarioKnown(BoardWindow& w) {
    if (FindScenario(w.g.ScenarioId) != nullptr) {
        return true;
    }
    Message(w, kUnknownScenarioText);
    return false;
}

bool SaveGame(BoardWindow& w, std::string* reason) {
    std::string why;
    const bool saved = WriteGameFile(*w.ports.files, w.g, GameFileOf(w), why);
    if (saved) {
        w.newGameFile = false;
    }
    // Recorded after each save, so a success replaces the text of an earlier failure.
    w.lastSaveFailure = why;
    if (reason != nullptr) {
        *reason = why;
    }
    return saved;
}

void mnuSave_Click(BoardWindow& w) {
    if (!CheckScenarioKnown(w)) {
        return;
    }
    std::string reason;
    if (!SaveGame(w, &reason)) {
        ShowSaveFailure(w, w.g.GamePath, reason);
    }
}

void mnuSaveAs_Click(BoardWindow& w) {
    if (!CheckScenarioKnown(w)) {
        return;
    }
    FileDialogRequest request;
    request.title = "Save As";
    request.filter = "Quillmark Files (*.qmk)|*.qmk";
    request.initialFolder = FolderOf(w.g.GamePath);
    request.fileMustExist = true;
    request.confirmOverwrite = true;
    const auto chosen = w.ports.dialogs->AskSaveFile(request);
    StopIfEnded(w);
    if (!chosen || chosen->empty()) {
        return;
    }
    // The game stays with its old file unless the new one was written.
    const std::string oldTitle = w.g.FileTitle;
    const std::string oldPath = w.g.GamePath;
    // Kept apart from the path, because the resolved file that saves go to is a separate field.
    const std::string oldFile = w.gameFile;
    w.g.FileTitle = NameOf(*chosen);
    w.g.GamePath = *chosen;
    // Must come before SaveGame, which writes to the settled file and not to GamePath.
    SettleGameFile(w, *chosen);
    std::string reason;
    if (!SaveGame(w, &reason)) {
        w.g.FileTitle = oldTitle;
        w.g.GamePath = oldPath;
        w.gameFile = oldFile;
        ShowSaveFailure(w, *chosen, reason);
        return;
    }
    // The caption contains the file title, so it is rebuilt once the new name is final.
    RebuildCaption(w);
}

}  // namespace qm
