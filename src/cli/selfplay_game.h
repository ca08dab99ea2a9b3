#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board_state/computer_strength.h"
#include "cli/selfplay_ports.h"

namespace qm::cli {

struct SelfplayOptions {
    SelfplayAnswers answers;
    int turnLimit = 400;
    int tickLimit = 200;  // ticks in one turn before the game counts as stuck
    bool trace = false;   // keep every turn's changes and the board after it
    // The computer opponent of each side, elements 1 and 2.
    std::array<ComputerStrength, 3> strength{ComputerStrength::Classic, ComputerStrength::Classic,
                                             ComputerStrength::Classic};
};

enum class GameEnd {
    Won,        // a side has no unit left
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
    std::array<int, 3> passes{};  // empty moves the strong opponent chose, per side
    int unexpectedQuestions = 0;
    int questions = 0;  // Yes/No questions the computer's clicks raised
    // At the turn limit: no attack could ever be made again without the
    // warning, not even by a side's four strongest attackers together on
    // the other side's weakest character alone on open ground.
    bool locked = false;
    std::string detail;  // what stuck or broke, with recent events
    std::string trace;   // with SelfplayOptions::trace
};

// Whether `g` is locked as GameRecord::locked says.
bool NoAttackLeft(const GameState& g);

// One computer-against-computer game of `scenario` from `seed`, every event
// checked against the game's rules.
GameRecord PlaySelfplayGame(std::uint8_t scenario, std::uint64_t seed,
                            const SelfplayOptions& options);

}  // namespace qm::cli
