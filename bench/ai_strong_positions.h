#pragma once

// Positions the strong computer opponent decides on: the twelve scenario
// starts and positions met in computer-against-computer games.

#include <cstdint>
#include <vector>

#include "ai/strong_search.h"
#include "ai/strong_turn.h"
#include "board/board_input.h"
#include "cli/selfplay_ports.h"
#include "core/ports/queued_random.h"
#include "files/empty_file_system.h"
#include "scenarios/scenario_catalogue.h"

namespace qm::bench {

struct StrongPosition {
    GameState g;
    StrongOptions options;
};

inline StrongPosition StrongStart(std::uint8_t id, std::uint8_t side) {
    StrongPosition p;
    BoardView v;
    ClearBoard(p.g, v);
    InitTerrainRules(p.g.TerrainRules);
    SetUpScenario(p.g, v, id);
    p.g.CurrentSide = side;
    return p;
}

// Plays a game of `id` from `seed` with the two strengths given, and keeps
// every position in which a computer side is about to decide, whichever
// opponent plays it, with the options the strong opponent would have there,
// for at most `turns` turns.
inline std::vector<StrongPosition> GamePositions(std::uint8_t id, std::uint64_t seed,
                                                 ComputerStrength one, ComputerStrength two,
                                                 int turns) {
    cli::SelfplayDialogs dialogs({});
    QueuedRandom random(seed);
    random.FixSeed(seed);
    QuietPorts quiet = cli::SelfplayQuietPorts();
    cli::SelfplayProgram program;
    EmptyFileSystem files;
    BoardWindow w({dialogs, random, quiet, quiet, quiet, quiet, program, files});
    w.strong.sideStrength[1] = one;
    w.strong.sideStrength[2] = two;
    GameState& g = w.g;
    ClearBoard(g, w.v);
    InitTerrainRules(g.TerrainRules);
    g.ScenarioId = id;
    SetUpScenario(g, w.v, id);
    DrawBoard(w.v, g);
    g.PlayerName = {"", "Brightpaw", "Darkpaw"};
    g.ComputerPlays = {false, true, true};
    g.CurrentSide = RandomSide(random);
    w.v.tmrAI.enabled = true;
    std::vector<StrongPosition> kept;
    int turn = 1;
    std::uint8_t side = g.CurrentSide;
    bool decided = false;  // this turn's position is kept
    for (int ticks = 0; ticks < turns * 60 && turn <= turns && !w.ended && w.v.tmrAI.enabled;
         ++ticks) {
        if (!decided && !w.strong.active && !w.plan.PlanActive) {
            kept.push_back({g, StrongOptionsFor(w)});
            decided = true;
        }
        TimerTick(w);
        if (g.CurrentSide != side) {
            side = g.CurrentSide;
            ++turn;
            decided = false;
        }
    }
    return kept;
}

}  // namespace qm::bench
