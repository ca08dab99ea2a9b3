#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board_state/board_window.h"

namespace qm::cli {

// What one event may change and how, remembered from before the event.
struct GameSnapshot {
    std::array<Square, kRosterSize + 1> positions{};
    std::array<std::uint8_t, 3> unitsOnBoard{};
    TerrainMap terrain;
    std::uint8_t currentSide = 0;

    friend bool operator==(const GameSnapshot&, const GameSnapshot&) = default;
};

GameSnapshot TakeSnapshot(const GameState& g);

// UnitsOnBoard as a recount gives it: per side, up to the first boat or cart.
std::array<std::uint8_t, 3> CountUnitsOnBoard(const GameState& g);

// The first rule of the game that the last event broke, in words; nullopt
// when every rule holds. `before` is the state before that event.
std::optional<std::string> BrokenInvariant(const GameSnapshot& before, const BoardWindow& w);

}  // namespace qm::cli
