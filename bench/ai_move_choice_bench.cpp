#include <benchmark/benchmark.h>

#include "ai/move_choice.h"
#include "ai_positions.h"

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
