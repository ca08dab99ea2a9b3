#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cli/selfplay_game.h"

namespace qm::cli {

// The games of one scenario, added up.
struct ScenarioSummary {
    std::uint8_t scenario = 0;
    int games = 0;
    std::array<int, 3> wins{};
    int stalled = 0;
    int turnLimit = 0;
    int dead = 0;
    int stuck = 0;
    int broken = 0;
    long turns = 0;
    std::array<int, 3> stalls{};
    int unexpectedQuestions = 0;

    void Add(const GameRecord& r);
};

// One line per game, for --verbose.
std::string GameLine(const GameRecord& r);

// The table of all scenarios with a total row; `command` is named above a
// Markdown table.
void PrintSummary(std::ostream& out, const std::vector<ScenarioSummary>& rows, bool markdown,
                  const std::string& command);

}  // namespace qm::cli
