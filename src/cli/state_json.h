#pragma once

#include <nlohmann/json.hpp>

#include "board_state/board_window.h"

namespace qm {

// The state object of the command-line tool (keys fixed by its contract).
nlohmann::json StateToJson(const BoardWindow& w);

}  // namespace qm
