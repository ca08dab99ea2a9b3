#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cli/selfplay_ports.h"

namespace qm::cli {

struct SelfplayOptions {
    SelfplayAnswers answers;
    int turnLimit = 400;
    int tickLimit = 200;      // ticks in one turn before the game counts as stuck
    bool passStalls = false;  // play on past "No good move!" with an empty move
};

enum class GameEnd {
    Won,        // a side has no unit left
    Stalled,    // "No good move!" and nobody to play on
    TurnLimit,  // the turn limit came first
    Dead,       // neither side has a good move and nothing can change any more
    Stuck,      // the game waits for something the computer never does
    Broken,     // a rule of the game was broken: see detail
};

struct GameRecord {
    std::uint8_t scenario = 0;
    std::uint64_t seed = 0;
    GameEnd end = GameEnd::Stuck;
    std::uint8_t winner = 0;  // for Won
    std::uint8_t firstSide = 0;
    int turns = 0;                // turns begun
    std::array<int, 3> stalls{};  // "No good move!" per side
    int unexpectedQuestions = 0;
    std::string detail;  // what stuck or broke, with recent events
};

// One computer-against-computer game of `scenario` from `seed`, every event
// checked against the game's rules.
GameRecord PlaySelfplayGame(std::uint8_t scenario, std::uint64_t seed,
                            const SelfplayOptions& options);

}  // namespace qm::cli
