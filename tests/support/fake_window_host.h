/*
 * Opens no window: each request becomes a list entry or a count, which the test reads afterwards.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ports/window_host.h"

namespace qm::test {

// Records what the launcher or the start-up form asked of the windows.
class FakeWindowHost : public WindowHost {
  public:
    struct Board {
        std::string fileTitle;
        std::string gamePath;
        std::uint8_t scenarioId = 0;
    };
    void OpenBoard(const std::string& fileTitle, const std::string& gamePath,
                   std::uint8_t scenarioId) override {
        // Board holds its own strings, so the record stays valid after the caller's are gone.
        boards.push_back({fileTitle, gamePath, scenarioId});
    }
    void ShowLauncher() override { ++launchers; }
    void EndProgram() override { ++ended; }
    void JoinGame() override { ++joins; }

    std::vector<Board> boards;
    int launchers = 0;
    int ended = 0;
    int joins = 0;
};

}  // namespace qm::test
