#pragma once

#include <string>

#include "board_state/board_window.h"
#include "board_state/game_file_place.h"

namespace qm {

// A save that failed, told with the path and the reason.
std::string SaveFailureText(const std::string& path, const std::string& reason);
void ShowSaveFailure(BoardWindow& w, const std::string& path, const std::string& reason);

// Refuses, with a message, to save a game of no known scenario.
bool CheckScenarioKnown(BoardWindow& w);

}  // namespace qm
