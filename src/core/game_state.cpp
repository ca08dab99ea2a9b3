/*
 * Answers questions about the roster in a GameState without changing it. LocationOfPeople gathers
 * the entries on one square, and such a list can go straight to SumUnits for its totals.
 */
#include "core/game_state.h"

namespace qm {

// "AB" becomes "AB " and "ABCD" becomes "ABC".
std::string PadCode(const std::string& code) {
    std::string padded = code.substr(0, 3);
    padded.resize(3, ' ');
    return padded;
}

SquareOccupants LocationOfPeople(const GameState& g, int x, int y) {
    SquareOccupants occupants;
    // Entry 0 is no unit, so the search starts at 1.
    for (std::uint8_t u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units[u];
        if (unit.X == x && unit.Y == y) {
            occupants.entries.push_back(u);
            if (unit.Side != 0) {
                ++occupants.living;
            }
        }
    }
    occupants.count = static_cast<std::uint8_t>(occupants.entries.size());
    return occupants;
}

UnitSums SumUnits(const GameState& g, const std::vector<std::uint8_t>& entries) {
    UnitSums sums;
    for (std::uint8_t u : entries) {
        const UnitRecord& unit = g.Units.at(u);
        // Implicit narrowing on purpose: the test build traps a byte that wraps.
        sums.Mobility += unit.Mobility;
        sums.Attack += unit.Attack;
        sums.Defense += unit.Defense;
    }
    return sums;
}

}  // namespace qm
