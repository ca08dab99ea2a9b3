#include "board/game_files.h"
#include "board/lifecycle.h"
#include "files/game_file_writer.h"
#include "scenarios/scenario_catalogue.h"

namespace qm {
namespace {

// The game in memory under scenario `id`: players, turn, counts and
// positions kept, the special squares as that scenario sets them up.
bool WriteUnderScenario(BoardWindow& w, std::uint8_t id, std::string& reason) {
    const ScenarioDefinition* scenario = FindScenario(id);
    if (w.newGameFile) {
        return WriteNewGameFile(*w.ports.files, GameFileOf(w), scenario->code, w.g.PlayerName[1],
                                w.g.ComputerPlays[1], w.g.PlayerName[2], w.g.ComputerPlays[2],
                                reason);
    }
    GameState converted;
    BoardView scratch;
    InitTerrainRules(converted.TerrainRules);
    SetUpScenario(converted, scratch, id);
    converted.ScenarioId = id;
    converted.PlayerName = w.g.PlayerName;
    converted.ComputerPlays = w.g.ComputerPlays;
    converted.CurrentSide = w.g.CurrentSide;
    converted.UnitsOnBoard = w.g.UnitsOnBoard;
    for (std::size_t k = 1; k <= kRosterSize; ++k) {
        converted.Units.at(k).X = w.g.Units.at(k).X;
        converted.Units.at(k).Y = w.g.Units.at(k).Y;
    }
    return WriteGameFile(*w.ports.files, converted, GameFileOf(w), reason);
}

// The window opens the file again as if it had just been shown, without
// closing: closing would end the program.
void ReloadInPlace(BoardWindow& w) {
    GameState fresh;
    fresh.FileTitle = w.g.FileTitle;
    fresh.GamePath = w.g.GamePath;
    w.g = std::move(fresh);
    w.v = BoardView{};
    w.detailsSaved = DetailsSaved{};
    w.casualty = CasualtyChoice{};
    w.plan = ComputerPlan{};
    w.tickPending = false;
    ReloadGame(w);
}

}  // namespace

void mnuConvertFile_Click(BoardWindow& w) {
    for (;;) {
        const std::uint8_t next = w.g.ScenarioId % kScenarioCount + 1;
        std::string reason;
        if (!WriteUnderScenario(w, next, reason)) {
            ShowSaveFailure(w, w.g.GamePath, reason);
            return;
        }
        ReloadInPlace(w);
        if (Message(w, "Did this convert to the right scenario?", Buttons::YesNo,
                    "Convert To Right Scenario") == Answer::Yes) {
            return;
        }
    }
}

}  // namespace qm
