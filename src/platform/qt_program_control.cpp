#include "platform/qt_program_control.h"

#include <QMessageBox>

#include "core/ports/dialogs.h"

namespace qm::platform {

void QtProgramControl::EndProgram() {
    if (end) {
        end();
    }
}

void QtProgramControl::ShowLauncher(bool forOpen) {
    (void)forOpen;
    QMessageBox::information(nullptr, kProgramTitle, kNoLauncher);
}

}  // namespace qm::platform
