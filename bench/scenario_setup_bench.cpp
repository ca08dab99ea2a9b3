#include <benchmark/benchmark.h>

#include "core/board_view.h"
#include "scenarios/scenario_catalogue.h"

namespace {

// A load rebuilds the scenario from its tables every time.
void BM_SetUpAndDraw(benchmark::State& state) {
    const auto id = static_cast<std::uint8_t>(state.range(0));
    for (auto _ : state) {
        qm::GameState g;
        qm::BoardView v;
        qm::ClearBoard(g, v);
        qm::InitTerrainRules(g.TerrainRules);
        qm::SetUpScenario(g, v, id);
        qm::DrawBoard(v, g);
        benchmark::DoNotOptimize(v.cells);
    }
}
BENCHMARK(BM_SetUpAndDraw)->DenseRange(1, 12);

}  // namespace
