/*
 * Times three jobs of the launcher: listing a folder, reading the details of its saved games, and
 * taking text into the name field. The two folder benchmarks fill a temporary folder of their own
 * before the timing loop and remove it afterwards, so only the calls under test are measured.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "launcher/game_folder.h"
#include "launcher/name_field.h"
#include "launcher/saved_game_details.h"

namespace {

// The launcher lists its folder again on every change the watcher reports.
void BM_ListGameFiles(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "qm-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // Each round adds two empty files, one of them a .txt, so an argument of 10 leaves 20 entries.
    // The game extension changes case with i: .QMK for even, .qmk for odd.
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

// Every listing reads each saved game for the details shown beside it.
void BM_ReadSavedGameDetails(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "qm-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::string game = "GH\r\nAnn" + std::string(51, ' ') + "False\r\nBob" + std::string(51, ' ') +
                       "True\r\n 2 \r\n 9 \r\n 8 \r\n";
    for (int k = 1; k <= 24; ++k) {
        game += " " + std::to_string(k % 19) + " \r\n " + std::to_string(1 + k % 10) + " \r\n";
    }
    game += " 1 \r\n 15 \r\n 4 \r\n 7 \r\n";
    for (int i = 0; i < state.range(0); ++i) {
        std::ofstream(folder + "/game " + std::to_string(i) + ".qmk", std::ios::binary) << game;
    }
    const qm::GameFolderListing listing = qm::ListGameFiles(folder);
    for (auto _ : state) {
        for (const std::string& name : listing.names) {
            benchmark::DoNotOptimize(qm::ReadSavedGameDetails(qm::GamePathIn(folder, name)));
        }
    }
    // Checked once outside the timing, so that times for a sample that fails to read are reported
    // as an error. There is no return here, because the folder must still be removed.
    if (!qm::ReadSavedGameDetails(qm::GamePathIn(folder, listing.names.front())).readable) {
        state.SkipWithError("the sample game does not read");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadSavedGameDetails)->Arg(10)->Arg(1000);

// A paste of a long text into the name field.
void BM_AcceptNameText(benchmark::State& state) {
    std::string pasted;
    for (int i = 0; i < state.range(0); ++i) {
        // Seven characters in nine bytes, two of them two-byte UTF-8 sequences; the largest
        // argument gives 900000 bytes.
        pasted += "caf\xC3\xA9 \xCE\xA9 ";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::AcceptNameText(pasted));
    }
}
BENCHMARK(BM_AcceptNameText)->Arg(10)->Arg(100000);

}  // namespace
