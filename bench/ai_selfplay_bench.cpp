#include <benchmark/benchmark.h>

#include "cli/selfplay_game.h"

namespace {

// Whole computer-against-computer games, every event checked, as selfplay
// plays them: games per second per scenario.
void BM_SelfplayGame(benchmark::State& state) {
    const auto scenario = static_cast<std::uint8_t>(state.range(0));
    qm::cli::SelfplayOptions options;
    std::uint64_t seed = 1;
    long turns = 0;
    for (auto _ : state) {
        const qm::cli::GameRecord r = qm::cli::PlaySelfplayGame(scenario, seed++, options);
        turns += r.turns;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["turns"] =
        benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SelfplayGame)->DenseRange(1, 12)->ArgName("scenario");

}  // namespace
