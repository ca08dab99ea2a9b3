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

// Plays a game of `id` from `seed`, both sides strong unless `classic2`,
// and keeps the position of every `every`-th decision of a strong side,
// with the options the game gave it, for at most `turns` turns.
inline std::vector<StrongPosition> StrongGamePositions(std::uint8_t id, std::uint64_t seed,
                                                       bool classic2, int turns, int every) {
    cli::SelfplayDialogs dialogs({});
    QueuedRandom random(seed);
    random.FixSeed(seed);
    QuietPorts quiet = cli::SelfplayQuietPorts();
    cli::SelfplayProgram program;
    EmptyFileSystem files;
    BoardWindow w({dialogs, random, quiet, quiet, quiet, quiet, program, files});
    w.strong.sideStrength[1] = ComputerStrength::Strong;
    w.strong.sideStrength[2] = classic2 ? ComputerStrength::Classic : ComputerStrength::Strong;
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
    int decisions = 0;
    int turn = 1;
    std::uint8_t side = g.CurrentSide;
    for (int ticks = 0; ticks < turns * 60 && turn <= turns && !w.ended; ++ticks) {
        if (!w.v.tmrAI.enabled) {
            break;  // the classic opponent has no good move
        }
        const bool strongDecides = !w.strong.active && !w.plan.PlanActive &&
                                   StrengthOfSide(w, g.CurrentSide) == ComputerStrength::Strong;
        if (strongDecides && decisions++ % every == 0) {
            kept.push_back({g, StrongOptionsFor(w)});
        }
        TimerTick(w);
        if (g.CurrentSide != side) {
            side = g.CurrentSide;
            ++turn;
        }
    }
    return kept;
}

}  // namespace qm::bench
