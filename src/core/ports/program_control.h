#pragma once

#include <string>

namespace qm {

// The program around the board window.
class ProgramControl {
  public:
    virtual ~ProgramControl() = default;
    // Ends the program at once: nothing of the game runs afterwards.
    virtual void EndProgram() = 0;
    // Shows the launcher, prepared as New or Open asks.
    virtual void ShowLauncher(bool forOpen) = 0;
};

}  // namespace qm
