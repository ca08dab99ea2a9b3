/*
 * Reads and stores the summary option and the default path through the settings and platform
 * ports. A write that the store refuses leads to a shared warning, whose last sentence the caller
 * supplies.
 */
#include "board/lifecycle.h"
#include "files/user_settings.h"

namespace qm {

void LoadSummaryOption(BoardWindow& w) {
    w.v.mnuSummary.checked = ReadSummaryOption(*w.ports.settings, *w.ports.platform);
}

void TellSettingNotStored(BoardWindow& w, const std::string& setting, const std::string& outcome) {
    Message(w, "The " + setting + " setting could not be stored in your settings. " + outcome,
            Buttons::OK, "", Icon::Warning);
}

void SaveSummaryOption(BoardWindow& w, bool value) {
    const bool stored = StoreSummaryOption(*w.ports.settings, *w.ports.platform, value);
    // Reads the option back instead of ticking from the value passed in, so a refused write leaves
    // the mark on what is stored.
    LoadSummaryOption(w);
    if (!stored) {
        TellSettingNotStored(w, "Display Summary", "It stays as it was.");
    }
}

void mnuSummary_Click(BoardWindow& w) {
    SaveSummaryOption(w, !w.v.mnuSummary.checked);
}

void mnuDefaultFilepath_Click(BoardWindow& w) {
    const std::string current = DefaultPath(*w.ports.settings, *w.ports.platform);
    const auto answer = w.ports.dialogs->AskText("Enter the default filepath for Quillmark to use.",
                                                 "Default Filepath", current);
    StopIfEnded(w);
    // Cancel and an empty answer both leave the stored path alone.
    if (!answer || answer->empty()) {
        return;
    }
    if (!StoreDefaultPath(*w.ports.settings, *w.ports.platform, *answer)) {
        TellSettingNotStored(w, "Default Filepath", "New games still go to " + current + ".");
    }
}

}  // namespace qm
