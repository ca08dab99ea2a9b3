#pragma once

#include <cstdint>
#include <string>

namespace qm {

struct BoardWindow;

// Which computer opponent plays a computer-played side.
enum class ComputerStrength : std::uint8_t { Classic, Strong };

// The per-user setting: ("Quillmark", "Strength", UserKey), "Classic" or
// "Strong", Classic when absent or unreadable.
constexpr const char* kStrengthSection = "Strength";

// Reads the setting and ticks the matching entry of "Computer &Strength".
void LoadStrengthOption(BoardWindow& w);
// Stores the choice and ticks its entry; the choice holds for this run even
// when the settings store refuses it.
void SaveStrengthOption(BoardWindow& w, ComputerStrength strength);

void mnuStrengthClassic_Click(BoardWindow& w);
void mnuStrengthStrong_Click(BoardWindow& w);

// The strength ticked in the menu.
ComputerStrength ChosenStrength(const BoardWindow& w);
// The strength that plays `side`: the menu's, unless one was set for that
// side alone (computer-against-computer runs).
ComputerStrength StrengthOfSide(const BoardWindow& w, std::uint8_t side);

// The settings value name of the current user, as for every setting.
std::string StrengthUserKey(BoardWindow& w);

}  // namespace qm
