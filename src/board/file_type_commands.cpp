#include "board/file_type_commands.h"

namespace qm {

bool RegisterFileType(BoardWindow& w) {
    using Step = FileTypeRegistry::Step;
    bool allKeys = true;
    bool allValues = true;
    for (const Step step :
         {Step::ExtensionKey, Step::ClassKey, Step::DefaultIconKey, Step::CommandKey}) {
        const auto result = w.ports.fileTypes->RegisterStep(step);
        // A missing key is reported, yet its value is still tried.
        if (!result.keyCreated) {
            allKeys = false;
            Message(w, kKeyNotCreated);
        }
        if (!result.valueSet) {
            allValues = false;
            break;
        }
    }
    if (!allValues) {
        Message(w, kValueNotSet);
    }
    // After an error message the registration never counts as done.
    return allKeys && allValues;
}

void mnuQMK_Click(BoardWindow& w) {
    // The program never removes the entries itself: it shows how to.
    if (w.v.mnuQMK.checked) {
        w.ports.help->ShowHelpPage(kRemoveFileTypePage);
        return;
    }
    if (RegisterFileType(w)) {
        w.v.mnuQMK.checked = true;
        Message(w, kFileTypeAssociated);
    }
}

}  // namespace qm
