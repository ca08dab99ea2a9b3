#pragma once

#include <string>

#include "board_state/board_window.h"
#include "board_state/computer_strength.h"

namespace qm {

// The per-user setting: ("Quillmark", "Strength", UserKey), "Classic" or
// "Strong"; Strong when absent or unreadable, so that a new player meets the
// better opponent.
constexpr const char* kStrengthSection = "Strength";

// Reads the setting and ticks the matching entry of "Computer &Strength".
void LoadStrengthOption(BoardWindow& w);
// Stores the choice and ticks its entry; the choice holds for this run even
// when the settings store refuses it.
void SaveStrengthOption(BoardWindow& w, ComputerStrength strength);

void mnuStrengthClassic_Click(BoardWindow& w);
void mnuStrengthStrong_Click(BoardWindow& w);

// The settings value name of the current user, as for every setting.
std::string StrengthUserKey(BoardWindow& w);

}  // namespace qm
