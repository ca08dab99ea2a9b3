#pragma once

#include <cstdint>
#include <vector>

namespace qm {

// The computer opponent's plan for one turn; never saved.
struct ComputerPlan {
    bool PlanActive = false;
    std::uint8_t FromX = 0, FromY = 0;
    std::vector<std::uint8_t> Path;  // direction codes 1 N, 2 E, 3 S, 4 W; Path[0] is position 1
    std::uint8_t PathLength = 0;
    std::uint8_t CurX = 0, CurY = 0;
    std::uint8_t Step = 0;
    std::uint8_t PathIndex = 0;
    std::uint8_t ChosenBox = 0;
};

}  // namespace qm
