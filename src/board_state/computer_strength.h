#pragma once

#include <cstdint>

namespace qm {

struct BoardWindow;

// Which computer opponent plays a computer-played side. The hunter is an
// opponent for testing the strong one in computer-against-computer runs,
// never offered in the menu.
enum class ComputerStrength : std::uint8_t { Classic, Strong, Hunter };

// The strength ticked in the menu.
ComputerStrength ChosenStrength(const BoardWindow& w);
// The strength that plays `side`: the menu's, unless one was set for that
// side alone (computer-against-computer runs).
ComputerStrength StrengthOfSide(const BoardWindow& w, std::uint8_t side);

}  // namespace qm
