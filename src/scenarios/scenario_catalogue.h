#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/board_view.h"
#include "core/game_state.h"
#include "scenarios/scenario_definition.h"

namespace qm {

constexpr int kScenarioCount = 12;

// id 1..12; nullptr otherwise.
const ScenarioDefinition* FindScenario(std::uint8_t id);
// The scenario whose code is exactly `code`; 0 when none.
std::uint8_t ScenarioIdOfCode(std::string_view code);

// Writes scenario `id` into a cleared GameState; does nothing outside 1..12.
void SetUpScenario(GameState& g, BoardView& v, std::uint8_t id);

}  // namespace qm
