#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qm {

// The new-game wizard's progress and what the background text puts aside.
// Side-indexed arrays use elements 1 and 2.
struct LauncherState {
    std::uint8_t WizardStep = 0;  // 0 not started, 1 scenario, 2 side 1's name, 3 side 2's name
    std::string GameName;         // without the extension
    std::array<std::string, 3> PendingName;
    std::array<bool, 3> PendingComputer{};
    std::string SavedInstructions;
    bool SavedNewEnabled = false;
};

}  // namespace qm
