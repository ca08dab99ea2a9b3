/*
 * Runs the saved-games list: it fills fileLoad from the folder, follows the selection, and loads,
 * deletes or browses for a game. RefreshFileList replaces the entries and fileLoadDetails together
 * and sets the note about the folder; deleting and a cancelled browse both go back through it.
 * Loading and browsing end in OpenBoard, which gets a file name and a path.
 */
#include "launcher/saved_games.h"

#include <algorithm>
#include <cctype>

#include "launcher/game_folder.h"
#include "launcher/launcher_focus.h"
#include "launcher/saved_game_details.h"

namespace qm {
namespace {

// The length test keeps substr within the name, so an empty name simply fails. Taking each byte as
// unsigned char matters because toupper is undefined for negative values.
bool EndsInQmkAnyCase(const std::string& name) {
    if (name.size() < 3) {
        return false;
    }
    std::string tail = name.substr(name.size() - 3);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return tail == "QMK";
}

// A folder that is not there yet is made by the first new game, unless
// nothing can make it: then the player hears why at once.
std::string MissingFolderNote(const Launcher& l) {
    // The port is used when one is set; otherwise the check falls back to FolderWritable.
    const auto& writable = l.ports.folderWritable ? l.ports.folderWritable : FolderWritable;
    const std::string why = WhyFolderCannotBeMade(l.v.fileLoadPath, writable);
    return why.empty() ? kFolderMissingNote : kFolderCannotBeMadeNote + why;
}

void SetFolderNote(Launcher& l, GameFolderListing::State state) {
    switch (state) {
        case GameFolderListing::State::Listed:
            l.v.lblFolderNote.caption.clear();
            break;
        case GameFolderListing::State::Missing:
            l.v.lblFolderNote.caption = MissingFolderNote(l);
            break;
        case GameFolderListing::State::Unreadable:
            l.v.lblFolderNote.caption = kFolderUnreadableNote;
            break;
    }
    // The note shows only along with the list, so a refresh while the list is hidden does not
    // bring it up.
    l.v.lblFolderNote.visible = l.v.fileLoad.visible && !l.v.lblFolderNote.caption.empty();
}

void DisableLoadAndDelete(Launcher& l) {
    l.v.cmdLoad.enabled = false;
    l.v.cmdDelete.enabled = false;
}

// The part after the last slash: a dialog answers with a full path.
std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void RefreshFileList(Launcher& l) {
    // Remembered by name, and before the entries are replaced, because a row number may mean
    // another file afterwards.
    const std::string wasSelected = l.v.fileLoad.SelectedEntry();
    GameFolderListing listing = ListGameFiles(l.v.fileLoadPath);
    l.v.fileLoad.entries = std::move(listing.names);
    const auto& entries = l.v.fileLoad.entries;
    l.v.fileLoadDetails.clear();
    for (const std::string& name : entries) {
        // One push for each entry, in the same order, keeps details and entries matched by index.
        l.v.fileLoadDetails.push_back(ReadSavedGameDetails(GamePathIn(l.v.fileLoadPath, name)));
    }
    const auto it = std::find(entries.begin(), entries.end(), wasSelected);
    if (wasSelected.empty() || it == entries.end()) {
        l.v.fileLoad.selected = 0;
        DisableLoadAndDelete(l);
    } else {
        // Rows count from 1. If "b.qmk" was row 2 and "a.qmk" above it is gone, the iterator
        // offset is 0 and the selection becomes 1.
        l.v.fileLoad.selected = static_cast<int>(it - entries.begin()) + 1;
    }
    SetFolderNote(l, listing.state);
}

// Works from the caption left by the last refresh and does not read the folder again.
void SetFileListVisible(Launcher& l, bool visible) {
    l.v.fileLoad.visible = visible;
    l.v.lblFolderNote.visible = visible && !l.v.lblFolderNote.caption.empty();
}

void fileLoad_Click(Launcher& l, int entry) {
    if (entry < 1 || entry > static_cast<int>(l.v.fileLoad.entries.size())) {
        return;
    }
    l.v.fileLoad.selected = entry;
    l.v.cmdLoad.enabled = true;
    l.v.cmdDelete.enabled = true;
    MakeDefaultButton(l, "cmdLoad");
}

void fileLoad_DblClick(Launcher& l) {
    cmdLoad_Click(l);
}

// A selection whose name does not end in "qmk", in either case, is ignored without a message.
void cmdLoad_Click(Launcher& l) {
    const std::string name = l.v.fileLoad.SelectedEntry();
    if (!EndsInQmkAnyCase(name)) {
        return;
    }
    OpenBoard(l, name, GamePathIn(l.v.fileLoadPath, name));
}

// Any answer but Yes leaves everything alone. After a Yes the list is read again even if the
// deletion failed, so it shows what is really in the folder.
void cmdDelete_Click(Launcher& l) {
    const std::string name = l.v.fileLoad.SelectedEntry();
    if (name.empty()) {
        return;
    }
    if (Message(l, "Are you sure you would like to delete this file?", Buttons::YesNo,
                "Delete " + name) != Answer::Yes) {
        return;
    }
    const FileOutcome outcome = DeleteGameFile(GamePathIn(l.v.fileLoadPath, name));
    if (!outcome.ok) {
        Message(l, "The game \"" + name + "\" could not be deleted.\n" + outcome.reason);
    }
    DisableLoadAndDelete(l);
    RefreshFileList(l);
    MoveFocus(l, "fileLoad");
}

// The chosen file may lie outside fileLoadPath, so its own full path is passed on. A cancelled
// dialog or an empty answer opens nothing and only reads the list again.
void cmdBrowse_Click(Launcher& l) {
    const std::optional<std::string> chosen = l.ports.dialogs->AskOpenFile(l.v.cdlOpen);
    if (!chosen || chosen->empty()) {
        RefreshFileList(l);
        return;
    }
    OpenBoard(l, FileNameOf(*chosen), *chosen);
}

}  // namespace qm
