/*
 * Settles which computer opponent plays a side, taking a strength set for that side before the
 * menu's tick.
 */
#include "board_state/computer_strength.h"

#include "board_state/board_window.h"

namespace qm {

ComputerStrength ChosenStrength(const BoardWindow& w) {
    return w.v.mnuStrengthStrong.checked ? ComputerStrength::Strong : ComputerStrength::Classic;
}

ComputerStrength StrengthOfSide(const BoardWindow& w, std::uint8_t side) {
    // Only 1 and 2 are looked up; other values get the menu's strength, and at() would throw from
    // 3 upwards.
    if (side == 1 || side == 2) {
        if (const auto& set = w.strong.sideStrength.at(side)) {
            return *set;
        }
    }
    return ChosenStrength(w);
}

}  // namespace qm
