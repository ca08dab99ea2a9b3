#pragma once

#include <QCoreApplication>
#include <functional>

#include "core/ports/program_control.h"

namespace qm::platform {

class QtProgramControl : public ProgramControl {
  public:
    // Leaves every event loop at once, modal ones included.
    void EndProgram() override;
    // What ending does; a test that must go on afterwards replaces it,
    // since an application once told to exit runs no further dialogs.
    std::function<void()> end = [] { QCoreApplication::exit(0); };

    // Hands over to the launcher; a board with no launcher to go back to
    // (nobody set one) ends the program instead of leaving no window.
    void ShowLauncher(bool forOpen) override;
    std::function<void(bool forOpen)> showLauncher;
};

}  // namespace qm::platform
