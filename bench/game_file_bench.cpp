#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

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

// The share of the file's pages that are in the page cache, 0 to 1.
double CachedShare(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size == 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return 0;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) {
        return 0;
    }
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident((size + page - 1) / page);
    double share = 0;
    if (::mincore(map, size, resident.data()) == 0) {
        const auto in = std::count_if(resident.begin(), resident.end(),
                                      [](unsigned char r) { return (r & 1) != 0; });
        share = static_cast<double>(in) / static_cast<double>(resident.size());
    }
    ::munmap(map, size);
    return share;
}

// Asks the kernel to forget the file's pages; they are clean, since the
// file was flushed when it was written.
void DropFromPageCache(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// The board window's whole load from a file on disk: two reads, the
// set-up and the drawing. Warm: the file stays in the page cache, as when
// a game is opened again; cold: it is read from the disk, as the first
// open after a reboot. `cached` is the share of the file's pages that were
// in the cache as the load began.
void BM_LoadGame(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    BenchFolder dir;
    const std::string path = dir.path + "/g.qmk";
    std::string reason;
    WriteFileAtomically(RealFileSystem(), path, FileOf(4), reason);
    QuietPorts quiet;
    QueuedRandom random(1);
    double cached = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            DropFromPageCache(path);
            cached += CachedShare(path);
            state.ResumeTiming();
        }
        BoardWindow w({quiet, random, quiet, quiet, quiet, quiet, quiet, RealFileSystem()});
        w.g.FileTitle = "g.qmk";
        w.g.GamePath = path;
        benchmark::DoNotOptimize(OpenGame(w));
    }
    state.counters["cached"] = cold ? cached / static_cast<double>(state.iterations()) : 1.0;
}
BENCHMARK(BM_LoadGame)->Arg(0)->Arg(1)->ArgName("cold")->Unit(benchmark::kMicrosecond);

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
