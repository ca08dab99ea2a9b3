#include <benchmark/benchmark.h>

#include "cli/selfplay_game.h"

namespace {

constexpr std::uint64_t kSeeds = 64;

// Whole computer-against-computer games of the classic opponent, every event
// checked, as selfplay plays them: games per second per scenario. The games
// go round the same 64 seeds, so that every run times the same games.
void BM_SelfplayGame(benchmark::State& state) {
    const auto scenario = static_cast<std::uint8_t>(state.range(0));
    qm::cli::SelfplayOptions options;
    std::uint64_t game = 0;
    long turns = 0;
    for (auto _ : state) {
        const std::uint64_t seed = 1 + game++ % kSeeds;
        const qm::cli::GameRecord r = qm::cli::PlaySelfplayGame(scenario, seed, options);
        turns += r.turns;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["turns"] =
        benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SelfplayGame)->DenseRange(1, 12)->ArgName("scenario");

}  // namespace
