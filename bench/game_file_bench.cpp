#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "board/board_input.h"
#include "board/lifecycle.h"
#include "core/ports/queued_random.h"
#include "core/ports/quiet_ports.h"
#include "files/file_system.h"
#include "files/game_file_reader.h"
#include "files/game_file_writer.h"
#include "scenarios/scenario_catalogue.h"

namespace {

using namespace qm;

GameState PlayedGame(std::uint8_t id) {
    GameState g;
    BoardView v;
    InitTerrainRules(g.TerrainRules);
    SetUpScenario(g, v, id);
    g.ScenarioId = id;
    g.PlayerName[1] = "Hazel";
    g.PlayerName[2] = "Rook";
    g.CurrentSide = 2;
    return g;
}

std::string FileOf(std::uint8_t id) {
    std::string bytes;
    FormatGameFile(PlayedGame(id), bytes);
    return bytes;
}

struct BenchFolder {
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qm-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) != nullptr ? pattern : "/tmp";
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

void BM_ReadGameFile(benchmark::State& state) {
    const std::string bytes = FileOf(static_cast<std::uint8_t>(state.range(0)));
    for (auto _ : state) {
        GameFileContents contents;
        benchmark::DoNotOptimize(ReadGameFile(bytes, contents));
        benchmark::DoNotOptimize(contents);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadGameFile)->Arg(2)->Arg(4);

void BM_FormatGameFile(benchmark::State& state) {
    const GameState g = PlayedGame(static_cast<std::uint8_t>(state.range(0)));
    for (auto _ : state) {
        std::string bytes;
        benchmark::DoNotOptimize(FormatGameFile(g, bytes));
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_FormatGameFile)->Arg(2)->Arg(4);

// The board window's whole load from a file on disk: two reads, the
// set-up and the drawing.
void BM_LoadGame(benchmark::State& state) {
    BenchFolder dir;
    const std::string path = dir.path + "/g.qmk";
    std::string reason;
    WriteFileAtomically(RealFileSystem(), path, FileOf(4), reason);
    QuietPorts quiet;
    QueuedRandom random(1);
    for (auto _ : state) {
        BoardWindow w({quiet, random, quiet, quiet, quiet, quiet, quiet, RealFileSystem()});
        w.g.FileTitle = "g.qmk";
        w.g.GamePath = path;
        benchmark::DoNotOptimize(OpenGame(w));
    }
}
BENCHMARK(BM_LoadGame);

// A save as the Save command does it: a temporary file flushed to the disk
// and renamed over the old one. Dominated by the disk's flush.
void BM_SaveGame(benchmark::State& state) {
    BenchFolder dir;
    QuietPorts quiet;
    QueuedRandom random(1);
    BoardWindow w({quiet, random, quiet, quiet, quiet, quiet, quiet, RealFileSystem()});
    w.g = PlayedGame(4);
    w.g.GamePath = dir.path + "/g.qmk";
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveGame(w));
    }
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

}  // namespace
