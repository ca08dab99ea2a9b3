// Feeds arbitrary bytes to the game file reader and to the board window's
// whole load. Every input must either load into a consistent game, whose
// save reads back the same, or be one load failure; never a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/board_input.h"
#include "core/ports/queued_random.h"
#include "core/ports/quiet_ports.h"
#include "files/game_file_reader.h"
#include "files/game_file_writer.h"
#include "scenarios/scenario_catalogue.h"

namespace {

using namespace qm;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// The one file there is.
class MemoryFiles : public FileSystem {
  public:
    explicit MemoryFiles(std::string_view bytes) : bytes_(bytes) {}
    bool ReadFile(const std::string&, std::size_t limit, std::string& bytes,
                  std::string& reason) override {
        if (bytes_.size() > limit) {
            reason = "too large";
            return false;
        }
        bytes = bytes_;
        return true;
    }
    std::string ReplaceBlocker(const std::string&) override { return "read-only"; }
    std::string RealPath(const std::string& path) override { return path; }
    bool IsLink(const std::string&) override { return false; }
    std::unique_ptr<WritableFile> CreateTemporary(const std::string&, std::string&,
                                                  std::string& reason) override {
        reason = "read-only";
        return nullptr;
    }
    bool Rename(const std::string&, const std::string&, std::string&) override { return false; }
    void Remove(const std::string&) override {}
    bool SyncFolderOf(const std::string&, std::string&) override { return true; }

  private:
    std::string bytes_;
};

void CheckConsistent(const GameState& g) {
    Check(g.CurrentSide == 1 || g.CurrentSide == 2, "side to move");
    for (std::size_t k = 1; k <= kRosterSize; ++k) {
        const UnitRecord& u = g.Units.at(k);
        Check(u.X == 0 || IsBoardSquare(u.X, u.Y), "a unit off the board");
    }
    for (int x = 0; x <= kBoardColumns; ++x) {
        for (int y = 0; y <= kBoardRows; ++y) {
            Check(g.TerrainAt(x, y) < kTerrainCount, "a terrain code");
        }
    }
}

// What a save writes reads back as the same game, and saves the same.
void CheckRoundTrip(const GameState& g) {
    std::string first;
    if (FormatGameFile(g, first)) {
        return;  // no scenario, or a name the code page lacks: refused, not written
    }
    GameFileContents back;
    Check(!ReadGameFile(first, back), "a saved game reads back");
    GameState again;
    BoardView v;
    InitTerrainRules(again.TerrainRules);
    SetUpScenario(again, v, g.ScenarioId);
    again.ScenarioId = g.ScenarioId;
    again.Terrain = g.Terrain;
    ApplySavedGame(again, back);
    ApplyPlayerLines(again, back.header.playerLine1, back.header.playerLine2);
    Check(again.CurrentSide == g.CurrentSide, "side back");
    Check(again.UnitsOnBoard == g.UnitsOnBoard, "counts back");
    std::string second;
    Check(!FormatGameFile(again, second) && second == first, "the second save is the same");
}

void LoadAsTheWindowDoes(std::string_view bytes) {
    MemoryFiles files(bytes);
    QuietPorts quiet;
    quiet.yesNoAnswer = Answer::Yes;
    quiet.writesSucceed = false;
    quiet.folder = "/nonexistent";
    QueuedRandom random(1);
    BoardWindow w({quiet, random, quiet, quiet, quiet, quiet, quiet, files});
    w.g.FileTitle = "fuzz.qmk";
    w.g.GamePath = "fuzz.qmk";
    const InputResult result = OpenGame(w);
    GameFileContents contents;
    const auto failure = ReadGameFile(bytes, contents);
    if (result == InputResult::Ended) {
        Check(quiet.retryCancelAsked == 1 && w.v.status().empty(), "one failure, nothing shown");
        return;
    }
    Check(result == InputResult::Done && quiet.retryCancelAsked == 0, "a load without failure");
    Check(!failure, "the reader agrees");
    CheckConsistent(w.g);
    CheckRoundTrip(w.g);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameFileContents contents;
    if (const auto failure = ReadGameFile(bytes, contents)) {
        Check(failure->Number() >= 1 && failure->Number() <= 9, "a failure number");
        Check(!failure->description.empty(), "a failure description");
    }
    LoadAsTheWindowDoes(bytes);
    return 0;
}
