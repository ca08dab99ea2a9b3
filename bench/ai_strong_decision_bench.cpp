#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "ai_strong_positions.h"
#include "cli/selfplay_game.h"

namespace {

using qm::bench::StrongPosition;

// One decision of the strong opponent on the start of a scenario.
void BM_StrongDecision_ScenarioStart(benchmark::State& state) {
    const StrongPosition p = qm::bench::StrongStart(static_cast<std::uint8_t>(state.range(0)),
                                                    static_cast<std::uint8_t>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::ChooseStrongAction(p.g, p.options));
    }
}
BENCHMARK(BM_StrongDecision_ScenarioStart)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 12, 1), {1, 2}})
    ->ArgNames({"scenario", "side"})
    ->Unit(benchmark::kMillisecond);

// The same after a long quiet spell: at its boldest, and with both kinds of
// question-raising attack among its candidates.
void BM_StrongDecision_ScenarioStartLongQuiet(benchmark::State& state) {
    StrongPosition p = qm::bench::StrongStart(static_cast<std::uint8_t>(state.range(0)),
                                              static_cast<std::uint8_t>(state.range(1)));
    p.options.boldness = 1;
    p.options.questions = {true, true};
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::ChooseStrongAction(p.g, p.options));
    }
}
BENCHMARK(BM_StrongDecision_ScenarioStartLongQuiet)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 12, 1), {1, 2}})
    ->ArgNames({"scenario", "side"})
    ->Unit(benchmark::kMillisecond);

// Every decision of one whole game of every scenario for each of the four
// pairings of the classic and the strong opponent, at most 150 turns each:
// the strong decision on every position a computer side met there.
const std::vector<StrongPosition>& SampledPositions() {
    using qm::ComputerStrength;
    static const std::vector<StrongPosition> kPositions = [] {
        const ComputerStrength c = ComputerStrength::Classic;
        const ComputerStrength s = ComputerStrength::Strong;
        const std::pair<ComputerStrength, ComputerStrength> pairings[] = {
            {c, c}, {s, c}, {c, s}, {s, s}};
        std::vector<StrongPosition> all;
        for (std::uint8_t id = 1; id <= 12; ++id) {
            for (const auto& [one, two] : pairings) {
                auto some = qm::bench::GamePositions(id, 7000 + id, one, two, 150);
                all.insert(all.end(), some.begin(), some.end());
            }
        }
        return all;
    }();
    return kPositions;
}

// All sampled positions in turn, on one thread: the median, the 99th
// percentile and the worst single decision.
void BM_StrongDecision_GamePositions(benchmark::State& state) {
    const std::vector<StrongPosition>& positions = SampledPositions();
    std::vector<double> ms;
    for (auto _ : state) {
        for (const StrongPosition& p : positions) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(qm::ChooseStrongAction(p.g, p.options));
            const auto end = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["median_ms"] = ms.empty() ? 0.0 : ms.at(ms.size() / 2);
    state.counters["p99_ms"] = ms.empty() ? 0.0 : ms.at(ms.size() * 99 / 100);
    state.counters["worst_ms"] = ms.empty() ? 0.0 : ms.back();
}
BENCHMARK(BM_StrongDecision_GamePositions)->Unit(benchmark::kMillisecond)->Iterations(1);

// A whole game of the strong opponent against itself, every event checked.
void BM_StrongSelfplayGame(benchmark::State& state) {
    const auto scenario = static_cast<std::uint8_t>(state.range(0));
    qm::cli::SelfplayOptions options;
    options.turnLimit = 300;
    options.strength = {qm::ComputerStrength::Classic, qm::ComputerStrength::Strong,
                        qm::ComputerStrength::Strong};
    std::uint64_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::cli::PlaySelfplayGame(scenario, seed++, options));
    }
}
BENCHMARK(BM_StrongSelfplayGame)
    ->DenseRange(1, 12)
    ->ArgName("scenario")
    ->Unit(benchmark::kMillisecond);

}  // namespace
