#pragma once

#include <cstdint>

#include "launcher/launcher.h"

namespace qm {

constexpr const char* kEnterBackgroundCaption = "Quillmark Background &Information";
constexpr const char* kLeaveBackgroundCaption = "Leave Background &Information";

// The background toggle: the program's story in place of the saved games,
// and back.
void cmdBackGround_Click(Launcher& l);

// Fills the scenario's scene-setting text under the scenario list.
void ShowScenarioBackground(Launcher& l, std::uint8_t scenarioId);
// Fills txtBackGround with how the program began and what it holds.
void ShowProgramBackground(Launcher& l);

}  // namespace qm
