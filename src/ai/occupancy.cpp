/*
 * Tells who stands on a square by scanning the whole roster on each call, so the answer follows
 * the current positions.
 */
#include "ai/occupancy.h"

namespace qm {

bool IsOccupied(const GameState& g, int x, int y) {
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        if (unit.X == x && unit.Y == y) {
            return true;
        }
    }
    return false;
}

bool IsEnemyAt(const GameState& g, int x, int y, std::uint8_t side) {
    // Needs side to be 1 or 2: 3 - 1 gives 2.
    const int enemy = 3 - side;
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        if (unit.Side == enemy && unit.X == x && unit.Y == y) {
            return true;
        }
    }
    return false;
}

}  // namespace qm
