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
    // There is no launcher in this program yet: it says so.
    void ShowLauncher(bool forOpen) override;

    static constexpr const char* kNoLauncher =
        "Quillmark cannot show its game launcher yet. Start it with the game file to play, "
        "for example:\n\n    quillmark MyGame.qmk";
};

}  // namespace qm::platform
