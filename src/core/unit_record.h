#pragma once

#include <cstdint>
#include <string>

namespace qm {

// One roster entry: a character, a group, or an inanimate transport piece.
struct UnitRecord {
    std::string Name;
    std::string Code;       // exactly 3 characters, blank padded
    std::uint8_t Side = 0;  // 1 or 2; 0 = boat or cart of no side
    std::uint8_t X = 0;     // 0 = not on the board
    std::uint8_t Y = 0;
    std::uint8_t Mobility = 0;
    std::uint8_t Attack = 0;
    std::uint8_t Defense = 0;
    std::int16_t Special1 = 0;  // digits a, b, c stored as 100a + 10b + c
    std::int16_t Special2 = 0;

    bool OnBoard() const { return X != 0; }
    bool IsCharacter() const { return Side != 0; }
    friend bool operator==(const UnitRecord&, const UnitRecord&) = default;
};

// Codes are stored left-aligned in a 3-character field.
std::string PadCode(const std::string& code);

}  // namespace qm
