#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "ai/move_choice.h"
#include "ai_positions.h"
#include "ai_strong_positions.h"
#include "cli/selfplay_game.h"

namespace {

// One decision on the start position of a scenario, for either side.
void BM_ChooseComputerMove_ScenarioStart(benchmark::State& state) {
    const qm::GameState g = qm::bench::ScenarioStart(static_cast<std::uint8_t>(state.range(0)),
                                                     static_cast<std::uint8_t>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::PlanComputerMove(g));
    }
}
BENCHMARK(BM_ChooseComputerMove_ScenarioStart)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 12, 1), {1, 2}})
    ->ArgNames({"scenario", "side"});

// Every decision of the classic opponent in whole games of both sides
// classic, eight seeds of each scenario: each game as long as selfplay
// plays it, to its end or until it is dead.
const std::vector<qm::GameState>& GameDecisions(std::uint8_t scenario) {
    static std::map<std::uint8_t, std::vector<qm::GameState>> decisions;
    std::vector<qm::GameState>& kept = decisions[scenario];
    if (kept.empty()) {
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            const int turns = qm::cli::PlaySelfplayGame(scenario, seed, {}).turns;
            for (const auto& p :
                 qm::bench::GamePositions(scenario, seed, qm::ComputerStrength::Classic,
                                          qm::ComputerStrength::Classic, turns)) {
                kept.push_back(p.g);
            }
        }
    }
    return kept;
}

// One pass over every decision of the sample is one iteration. Each
// decision's own time is the least it took over all iterations, so that a
// busy machine's interruptions do not count; the median and the worst of
// those are reported.
void BM_ClassicMoveChoice_EveryDecisionOfWholeGames(benchmark::State& state) {
    const std::vector<qm::GameState>& positions =
        GameDecisions(static_cast<std::uint8_t>(state.range(0)));
    std::vector<double> least(positions.size(), 1e300);
    for (auto _ : state) {
        for (std::size_t k = 0; k < positions.size(); ++k) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(qm::PlanComputerMove(positions[k]));
            const auto end = std::chrono::steady_clock::now();
            least[k] =
                std::min(least[k], std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::sort(least.begin(), least.end());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(positions.size()));
    state.counters["decisions"] = static_cast<double>(positions.size());
    state.counters["median_us"] = least.empty() ? 0.0 : least.at(least.size() / 2);
    state.counters["worst_us"] = least.empty() ? 0.0 : least.back();
}
BENCHMARK(BM_ClassicMoveChoice_EveryDecisionOfWholeGames)
    ->DenseRange(1, 12)
    ->ArgName("scenario")
    ->Unit(benchmark::kMicrosecond);

void Decide(benchmark::State& state, const qm::GameState& g) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::PlanComputerMove(g));
    }
}

void BM_ChooseComputerMove_LastPathOfThreeMillion(benchmark::State& state) {
    Decide(state, qm::bench::OnlyTheLastPathOpen(17, 9));
}
BENCHMARK(BM_ChooseComputerMove_LastPathOfThreeMillion);

void BM_ChooseComputerMove_EveryPathOneUnitShort(benchmark::State& state) {
    Decide(state, qm::bench::EveryPathOneUnitShort());
}
BENCHMARK(BM_ChooseComputerMove_EveryPathOneUnitShort);

void BM_ChooseComputerMove_NoMoveAtAll(benchmark::State& state) {
    Decide(state, qm::bench::NoMoveAtAll());
}
BENCHMARK(BM_ChooseComputerMove_NoMoveAtAll);

void BM_ChooseComputerMove_CrowdedBoard(benchmark::State& state) {
    Decide(state, qm::bench::CrowdedBoard());
}
BENCHMARK(BM_ChooseComputerMove_CrowdedBoard);

}  // namespace
