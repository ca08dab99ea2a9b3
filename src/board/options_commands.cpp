#include "board/lifecycle.h"
#include "files/user_settings.h"

namespace qm {

void LoadSummaryOption(BoardWindow& w) {
    w.v.mnuSummary.checked = ReadSummaryOption(*w.ports.settings, *w.ports.platform);
}

void SaveSummaryOption(BoardWindow& w, bool value) {
    StoreSummaryOption(*w.ports.settings, *w.ports.platform, value);
    LoadSummaryOption(w);
}

void mnuSummary_Click(BoardWindow& w) {
    SaveSummaryOption(w, !w.v.mnuSummary.checked);
}

void mnuDefaultFilepath_Click(BoardWindow& w) {
    const std::string current = DefaultPath(*w.ports.settings, *w.ports.platform);
    const auto answer = w.ports.dialogs->AskText("Enter the default filepath for Quillmark to use.",
                                                 "Default Filepath", current);
    StopIfEnded(w);
    if (!answer || answer->empty()) {
        return;
    }
    if (!StoreDefaultPath(*w.ports.settings, *w.ports.platform, *answer)) {
        Message(w, "The default filepath could not be stored in your settings.", Buttons::OK, "",
                Icon::Warning);
    }
}

}  // namespace qm
