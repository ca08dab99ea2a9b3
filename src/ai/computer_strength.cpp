/*
 * Keeps the chosen computer opponent in the menu's ticks and in the user's settings. Loading and
 * saving both end in Tick, and ChosenStrength reads the ticks back, so the menu holds the choice
 * for the run even without a settings store. StrengthOfSide puts a side's own strength before the
 * menu's.
 */
#include "ai/computer_strength.h"

#include <algorithm>
#include <cstdio>

#include "board/board_window.h"

namespace qm {
namespace {

constexpr const char* kApplication = "Quillmark";
constexpr const char* kClassicText = "Classic";
constexpr const char* kStrongText = "Strong";
// Keeps every product of a character code within four digits.
constexpr int kKeyMultiplier = 7;

void Tick(BoardWindow& w, ComputerStrength s) {
    w.v.mnuStrengthClassic.checked = s == ComputerStrength::Classic;
    w.v.mnuStrengthStrong.checked = s == ComputerStrength::Strong;
}

}  // namespace

std::string StrengthUserKey(BoardWindow& w) {
    const std::string login = w.ports.platform != nullptr ? w.ports.platform->LoginName() : "";
    std::string key;
    // Login "ab" gives 97 * 7 and 98 * 7, so "0679" and "0686", and the reversed key is
    // "68609760". The unsigned type keeps codes above 127 positive; an empty login gives an empty
    // key.
    for (unsigned char c : login) {
        char group[8];
        std::snprintf(group, sizeof group, "%04d", c * kKeyMultiplier);
        key += group;
    }
    std::reverse(key.begin(), key.end());
    return key;
}

void LoadStrengthOption(BoardWindow& w) {
    std::optional<std::string> text;
    if (w.ports.settings != nullptr) {
        text = w.ports.settings->Read(kApplication, kStrengthSection, StrengthUserKey(w));
    }
    // An empty optional equals no text, so a missing value falls to Classic just as an unknown one
    // does.
    Tick(w, text == kStrongText ? ComputerStrength::Strong : ComputerStrength::Classic);
}

void SaveStrengthOption(BoardWindow& w, ComputerStrength strength) {
    if (w.ports.settings != nullptr) {
        w.ports.settings->Write(kApplication, kStrengthSection, StrengthUserKey(w),
                                strength == ComputerStrength::Strong ? kStrongText : kClassicText);
    }
    Tick(w, strength);
}

void mnuStrengthClassic_Click(BoardWindow& w) {
    SaveStrengthOption(w, ComputerStrength::Classic);
}

void mnuStrengthStrong_Click(BoardWindow& w) {
    SaveStrengthOption(w, ComputerStrength::Strong);
}

ComputerStrength ChosenStrength(const BoardWindow& w) {
    return w.v.mnuStrengthStrong.checked ? ComputerStrength::Strong : ComputerStrength::Classic;
}

ComputerStrength StrengthOfSide(const BoardWindow& w, std::uint8_t side) {
    // Checked before the lookup, so any other side number gets the menu's strength.
    if (side == 1 || side == 2) {
        if (const auto& set = w.strong.sideStrength.at(side)) {
            return *set;
        }
    }
    return ChosenStrength(w);
}

}  // namespace qm
