#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "launcher/game_folder.h"
#include "launcher/name_field.h"

namespace {

// The launcher lists its folder again on every change the watcher reports.
void BM_ListGameFiles(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "qm-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (int i = 0; i < state.range(0); ++i) {
        std::ofstream(folder + "/game " + std::to_string(i) + (i % 2 ? ".qmk" : ".QMK"));
        std::ofstream(folder + "/other " + std::to_string(i) + ".txt");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::ListGameFiles(folder));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ListGameFiles)->Arg(10)->Arg(1000);

// A paste of a long text into the name field.
void BM_AcceptNameText(benchmark::State& state) {
    std::string pasted;
    for (int i = 0; i < state.range(0); ++i) {
        pasted += "caf\xC3\xA9 \xCE\xA9 ";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::AcceptNameText(pasted));
    }
}
BENCHMARK(BM_AcceptNameText)->Arg(10)->Arg(100000);

}  // namespace
