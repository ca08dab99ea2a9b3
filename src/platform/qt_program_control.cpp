/*
 * Ends the program or shows the launcher through replaceable functions; an empty end does nothing.
 */
#include "platform/qt_program_control.h"

namespace qm::platform {

void QtProgramControl::EndProgram() {
    if (end) {
        end();
    }
}

void QtProgramControl::ShowLauncher(bool forOpen) {
    if (showLauncher) {
        showLauncher(forOpen);
        return;
    }
    EndProgram();
}

}  // namespace qm::platform
