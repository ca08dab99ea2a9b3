#pragma once

#include <cstdint>

namespace qm {

// Texts of a scenario that the player reads: the victory messages shown at
// the end of a game, and the launcher's scene-setting background.
// Line breaks inside a text are "\n".
struct ScenarioTexts {
    const char* victory1;    // shown when side 1 (brightpaw) wins
    const char* victory2;    // shown when side 2 (darkpaw) wins
    const char* background;  // launcher's scenario background
};

// id 1..12; any other id gives empty texts.
const ScenarioTexts& TextsOfScenario(std::uint8_t id);

// The launcher's "how this program began" text, in its parts.
struct ProgramBackgroundTexts {
    const char* beginning;  // opening paragraph, about 360 characters
    const char* closing;    // starts with ".  ", about 380 characters
    const char* signature;  // one line
    const char* roles;      // one line naming the author's roles
};
const ProgramBackgroundTexts& ProgramBackground();

}  // namespace qm
