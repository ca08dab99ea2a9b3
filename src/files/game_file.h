#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace qm {

// A player name's field in a game file; the computer flag follows it.
constexpr std::size_t kNameField = 54;
// Far beyond any game file; a larger file is refused rather than read.
constexpr std::size_t kMaxGameFileBytes = 1u << 20;

struct SpecialSquareValue {
    std::uint8_t x = 0, y = 0, code = 0;
    friend bool operator==(const SpecialSquareValue&, const SpecialSquareValue&) = default;
};

// What a full game file holds after CurrentSide.
struct SavedPart {
    std::array<std::uint8_t, 3> unitsOnBoard{};       // sides 1 and 2
    std::array<Square, kRosterSize + 1> positions{};  // entries 1..24
    std::vector<SpecialSquareValue> specialSquares;
    friend bool operator==(const SavedPart&, const SavedPart&) = default;
};

// Lines 1 to 3, decoded to UTF-8.
struct GameFileHeader {
    std::string scenarioLine;  // blanks at both ends removed
    std::string playerLine1;   // whole, blanks included
    std::string playerLine2;
};

struct GameFileContents {
    GameFileHeader header;
    std::uint8_t currentSide = 0;
    std::optional<SavedPart> saved;  // none: a new game
};

// The kinds of load failure; the value is the number the message shows.
enum class LoadFault : int {
    CannotOpen = 1,
    EndsEarly = 2,
    NotANumber = 3,
    OutOfRange = 4,
    SquareOutside = 5,
    BadScenarioLine = 6,
    UnitOffBoard = 7,
    UnknownTerrain = 8,
    BadSide = 9,
};

struct LoadFailure {
    LoadFault fault = LoadFault::CannotOpen;
    std::string description;  // one sentence naming the line
    int Number() const { return static_cast<int>(fault); }
};

}  // namespace qm
