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
    int turnLimit = 0;
    int locked = 0;  // of those stopped at the turn limit
    int dead = 0;
    int stuck = 0;
    int broken = 0;
    long turns = 0;
    std::array<int, 3> stalls{};
    std::array<int, 3> passes{};
    int questions = 0;
    int unexpectedQuestions = 0;

    void Add(const GameRecord& r);
};

// The table of one pairing of computer opponents.
struct PairingSummary {
    std::array<ComputerStrength, 3> strength{};  // elements 1 and 2
    int turnLimit = 0;
    std::vector<ScenarioSummary> rows;
};

// One line per game, for --verbose.
std::string GameLine(const GameRecord& r);

// One table per pairing, each of all scenarios with a total row and the
// share of finished games; `command` is named above Markdown tables.
void PrintSummary(std::ostream& out, const std::vector<PairingSummary>& tables, bool markdown,
                  const std::string& command);

}  // namespace qm::cli
