// Feeds arbitrary bytes to the game file reader and to the board window's
// whole life with that file: the load (a failure retried once, then
// cancelled), and for a game that loads, Save, Convert File and the close,
// all writing to files kept in memory. Every input must either be one load
// failure, the same on its retry, with nothing written; or a consistent game
// whose every save reads back as the game it was made from. Never a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_input.h"
#include "core/ports/queued_random.h"
#include "core/ports/quiet_ports.h"
#include "files/game_file_reader.h"
#include "files/game_file_writer.h"
#include "memory_files.h"
#include "scenarios/scenario_catalogue.h"

namespace {

using namespace qm;

constexpr const char* kGame = "fuzz.qmk";

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// A load failure is retried once and then cancelled; Convert File is told
// No once (a second conversion) and then Yes.
class FuzzPorts : public QuietPorts {
  public:
    Answer ShowMessage(const MessageRequest& request) override {
        asked.push_back(request);
        if (request.buttons == Buttons::RetryCancel) {
            return ++retryCancel == 1 ? Answer::Retry : Answer::Cancel;
        }
        if (request.buttons == Buttons::YesNo) {
            return ++yesNo == 1 ? Answer::No : Answer::Yes;
        }
        return Answer::OK;
    }
    std::vector<MessageRequest> asked;
    int retryCancel = 0;
    int yesNo = 0;
};

struct FuzzBoard {
    explicit FuzzBoard(std::string_view bytes) {
        files.files[kGame] = std::string(bytes);
        ports.writesSucceed = false;
        ports.folder = "/nonexistent";
        w.g.FileTitle = kGame;
        w.g.GamePath = kGame;
    }
    fuzz::MemoryFiles files;
    FuzzPorts ports;
    QueuedRandom random{1};
    BoardWindow w{{ports, random, ports, ports, ports, ports, ports, files}};
};

void CheckConsistent(const BoardWindow& w) {
    const GameState& g = w.g;
    Check(w.loaded && !w.ended, "a loaded game");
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

// What the file holds now loads again as the game `g` is (its turn, its
// counts, every position), and saved again gives the same bytes.
void CheckFileHolds(const fuzz::MemoryFiles& files, const GameState& g) {
    Check(files.files.size() == 1 && files.files.count(kGame) == 1, "one file, no leftovers");
    const std::string& saved = files.files.at(kGame);
    FuzzBoard again(saved);
    Check(OpenGame(again.w) == InputResult::Done && again.ports.asked.empty(),
          "a saved game loads without a question");
    const GameState& back = again.w.g;
    Check(back.ScenarioId == g.ScenarioId, "scenario back");
    Check(back.CurrentSide == g.CurrentSide, "side back");
    Check(back.UnitsOnBoard == g.UnitsOnBoard, "counts back");
    for (std::size_t k = 1; k <= kRosterSize; ++k) {
        Check(back.Units.at(k).X == g.Units.at(k).X && back.Units.at(k).Y == g.Units.at(k).Y,
              "positions back");
    }
    std::string second;
    Check(!FormatGameFile(back, second) && second == saved, "the second save is the same");
}

// Both attempts of a failed load fail alike, nothing is shown, and the
// file stays as it was.
void CheckFailedLoad(const FuzzBoard& b, std::string_view bytes) {
    std::vector<MessageRequest> failures;
    for (const MessageRequest& m : b.ports.asked) {
        if (m.buttons == Buttons::RetryCancel) {
            failures.push_back(m);
        }
    }
    Check(failures.size() == 2, "a failure retried, then cancelled");
    const MessageRequest& first = failures.front();
    const MessageRequest& retried = failures.back();
    Check(first.title == retried.title && first.text == retried.text, "the retry fails alike");
    Check(first.title.rfind("Error ", 0) == 0, "the failure's title");
    Check(b.w.v.status().empty() && !b.w.loaded, "nothing shown");
    Check(b.files.files.size() == 1 && b.files.files.at(kGame) == bytes, "nothing written");
}

// Opened and closed with the close box: saved, and the program ends.
bool OpenAndClose(std::string_view bytes) {
    FuzzBoard b(bytes);
    BoardWindow& w = b.w;
    const InputResult opened = OpenGame(w);
    GameFileContents contents;
    const auto failure = ReadGameFile(bytes, contents);
    if (opened == InputResult::Ended) {
        CheckFailedLoad(b, bytes);
        return false;
    }
    Check(opened == InputResult::Done && b.ports.retryCancel == 0, "a load without failure");
    Check(!failure, "the reader agrees");
    CheckConsistent(w);
    const GameState loaded = w.g;
    Check(CloseWindow(w) == InputResult::Ended && w.closed, "the close ends the program");
    std::string formatted;
    if (FindScenario(loaded.ScenarioId) == nullptr) {
        Check(b.files.files.at(kGame) == bytes, "a game of no scenario is not written");
    } else if (!FormatGameFile(loaded, formatted)) {
        Check(b.files.files.at(kGame) == formatted, "the close saves the game");
        CheckFileHolds(b.files, loaded);
    }
    return true;
}

// Opened, saved, and converted twice over as an older file is.
void SaveAndConvert(std::string_view bytes) {
    FuzzBoard b(bytes);
    BoardWindow& w = b.w;
    Check(OpenGame(w) == InputResult::Done, "the game loads again");
    Check(PressControl(w, "mnuSave") == InputResult::Done, "Save runs");
    std::string formatted;
    const bool formats = !FormatGameFile(w.g, formatted);
    if (formats) {
        Check(b.files.files.at(kGame) == formatted, "Save writes the game");
        CheckFileHolds(b.files, w.g);
    }
    w.v.mnuConvertFile.visible = true;
    const std::uint8_t before = w.g.ScenarioId;
    b.ports.yesNo = 0;
    Check(PressControl(w, "mnuConvertFile") == InputResult::Done && w.loaded, "Convert runs");
    CheckConsistent(w);
    Check(w.g.ScenarioId == (before % kScenarioCount + 1) % kScenarioCount + 1,
          "two conversions, two scenarios on");
    if (formats) {
        CheckFileHolds(b.files, w.g);
    }
}

void LiveAsTheWindowDoes(std::string_view bytes) {
    if (OpenAndClose(bytes)) {
        SaveAndConvert(bytes);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameFileContents contents;
    if (const auto failure = ReadGameFile(bytes, contents)) {
        Check(failure->Number() >= 1 && failure->Number() <= 9, "a failure number");
        Check(!failure->description.empty(), "a failure description");
    }
    LiveAsTheWindowDoes(bytes);
    return 0;
}
