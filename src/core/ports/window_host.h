#pragma once

#include <cstdint>
#include <string>

namespace qm {

// The windows around the launcher and the start-up form: the front end
// opens the board, shows the launcher, or ends the program.
class WindowHost {
  public:
    virtual ~WindowHost() = default;
    // Hands the three values to a fresh board window, shows it (LoadGame
    // runs) and closes the launcher and the start-up form. The board is
    // shown before anything closes, so the program never runs out of windows.
    virtual void OpenBoard(const std::string& fileTitle, const std::string& gamePath,
                           std::uint8_t scenarioId) = 0;
    // Shows a freshly opened launcher and closes the start-up form.
    virtual void ShowLauncher() = 0;
    // Every window closes; nothing else runs.
    virtual void EndProgram() = 0;
    // Asks where a hosted game is and joins it in a board window of its
    // own; the launcher stays until that window is up.
    virtual void JoinGame() = 0;
};

}  // namespace qm
