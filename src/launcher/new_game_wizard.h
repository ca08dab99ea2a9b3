#pragma once

#include "launcher/launcher.h"

namespace qm {

// One click per wizard step: the game's name, the scenario, side 1's name,
// side 2's name (which writes the new game and opens it).
void cmdNew_Click(Launcher& l);

void lstScenarios_Click(Launcher& l, int entry);
void lstScenarios_DblClick(Launcher& l);

constexpr const char* kForbiddenCharactersMessage =
    "You can not have a game containing the followin characters: \\ / : * ? \" < > |";

}  // namespace qm
