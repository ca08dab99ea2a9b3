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

// The same after a long quiet spell against its own kind: every action
// that asks a question is looked at too, and the boldest weights apply.
void BM_StrongDecision_ScenarioStartLongQuiet(benchmark::State& state) {
    StrongPosition p = qm::bench::StrongStart(static_cast<std::uint8_t>(state.range(0)),
                                              static_cast<std::uint8_t>(state.range(1)));
    p.options.opponent = qm::strong::Opponent::Strong;
    p.options.boldness = 1;
    p.options.fearlessness = 1;
    p.options.deadlock = 3;
    p.options.lastChance = true;
    p.options.questions = {true, true};
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::ChooseStrongAction(p.g, p.options));
    }
}
BENCHMARK(BM_StrongDecision_ScenarioStartLongQuiet)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 12, 1), {1, 2}})
    ->ArgNames({"scenario", "side"})
    ->Unit(benchmark::kMillisecond);

// Every seventh decision of the strong opponent in games of every scenario
// against itself and against the classic opponent, three seeds each.
const std::vector<StrongPosition>& SampledPositions() {
    static const std::vector<StrongPosition> kPositions = [] {
        std::vector<StrongPosition> all;
        for (std::uint8_t id = 1; id <= 12; ++id) {
            for (bool classic : {false, true}) {
                for (std::uint64_t seed = 1; seed <= 3; ++seed) {
                    auto some = qm::bench::StrongGamePositions(id, seed, classic, 300, 7);
                    all.insert(all.end(), some.begin(), some.end());
                }
            }
        }
        return all;
    }();
    return kPositions;
}

// All sampled positions in turn: the median and the worst single decision.
void BM_StrongDecision_SelfplayPositions(benchmark::State& state) {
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
BENCHMARK(BM_StrongDecision_SelfplayPositions)->Unit(benchmark::kMillisecond)->Iterations(3);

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
