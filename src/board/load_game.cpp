/*
 * Loads a game into the board window and repeats the attempt for as long as it fails and the
 * player picks Retry. An attempt resets the window, settles the scenario, sets the board up for it
 * and then applies the file's contents to that setup. The steps that can fail return an optional
 * LoadFailure, empty on success, which passes up to the loop that asks the player. The scenario id
 * and the scenario line outlive a failed attempt.
 */
#include <optional>

#include "board/game_files.h"
#include "board/lifecycle.h"
#include "board/strength_commands.h"
#include "board/window_caption.h"
#include "files/game_file_reader.h"
#include "files/windows_1252.h"
#include "scenarios/scenario_catalogue.h"

namespace qm {
namespace {

constexpr const char* kIncorrectScenarioText =
    "The file may be loaded with the incorrect scenario. If it appears that the loaded scenario "
    "is incorrect, select the Convert File menu item from the Tools menu.";

// Each attempt starts from an empty game, as if the window had just opened
// it; only the hand-over values and a scenario already chosen remain.
void StartAttempt(BoardWindow& w) {
    GameState fresh;
    fresh.FileTitle = w.g.FileTitle;
    fresh.GamePath = w.g.GamePath;
    fresh.ScenarioId = w.g.ScenarioId;
    w.g = std::move(fresh);
    // Stays false until an attempt succeeds, so SaveWithoutQuestions does not write a half-loaded
    // game.
    w.loaded = false;
    w.plan = ComputerPlan{};
    w.v.tmrAI.enabled = false;
    // A retry must not append to the caption of the failed attempt.
    w.v.caption = kProgramTitle;
    w.ports.random->SeedFromClock();
    ClearBoard(w.g, w.v);
}

std::optional<LoadFailure> ReadScenarioLineOfFile(BoardWindow& w, std::string& scenarioLine) {
    std::string bytes;
    if (auto f = ReadGameFileBytes(*w.ports.files, GameFileOf(w), bytes)) {
        return f;
    }
    GameFileHeader header;
    if (auto f = ReadHeader(bytes, header)) {
        return f;
    }
    scenarioLine = header.scenarioLine;
    return std::nullopt;
}

std::optional<LoadFailure> DecideScenario(BoardWindow& w, const std::string& scenarioLine) {
    // Two or more characters are taken as a scenario code. A shorter line goes through
    // ReadScenarioLine instead, and the player is then warned that the scenario may be wrong.
    if (Utf8Length(scenarioLine) >= 2) {
        w.g.ScenarioId = ScenarioIdOfCode(scenarioLine);
        w.v.mnuConvertFile.visible = false;
        return std::nullopt;
    }
    if (w.g.ScenarioId != 0) {
        return std::nullopt;  // chosen by the attempt that failed
    }
    ScenarioLineMeaning meaning;
    if (auto f = ReadScenarioLine(scenarioLine, meaning)) {
        return f;
    }
    w.g.ScenarioId = meaning.scenarioId;
    Message(w, kIncorrectScenarioText);
    w.v.mnuConvertFile.visible = true;
    return std::nullopt;
}

std::optional<LoadFailure> ReadWholeFile(BoardWindow& w, GameFileContents& contents) {
    std::string bytes;
    if (auto f = ReadGameFileBytes(*w.ports.files, GameFileOf(w), bytes)) {
        return f;
    }
    return ReadGameFile(bytes, contents);
}

void StartPlay(BoardWindow& w) {
    // Side 0 means that no side is to move yet, so one is drawn before the value indexes
    // PlayerName and ComputerPlays.
    if (w.g.CurrentSide == 0) {
        w.g.CurrentSide = RandomSide(*w.ports.random);
    }
    const std::uint8_t side = w.g.CurrentSide;
    SetStatus(w, "It is " + w.g.PlayerName.at(side) + "'s turn.");
    if (w.g.ComputerPlays.at(side)) {
        w.v.tmrAI.enabled = true;
    }
}

// Steps 3 to 14 of a load; nothing is shown on the board unless all of the
// file was read.
std::optional<LoadFailure> LoadAttempt(BoardWindow& w, std::string& scenarioLine) {
    StartAttempt(w);
    // Once a scenario is settled, a retry skips this read, and DecideScenario works from the line
    // that the caller kept.
    if (w.g.ScenarioId == 0) {
        if (auto f = ReadScenarioLineOfFile(w, scenarioLine)) {
            return f;
        }
    }
    InitTerrainRules(w.g.TerrainRules);
    if (auto f = DecideScenario(w, scenarioLine)) {
        return f;
    }
    SetUpScenario(w.g, w.v, w.g.ScenarioId);
    SetCaptionTitle(w);
    AppendFileTitle(w);
    GameFileContents contents;
    if (auto f = ReadWholeFile(w, contents)) {
        return f;
    }
    ApplySavedGame(w.g, contents);
    // A file without a saved part counts as a new game until SaveGame succeeds.
    w.newGameFile = !contents.saved.has_value();
    ApplyPlayerLines(w.g, contents.header.playerLine1, contents.header.playerLine2);
    AppendPlayers(w);
    DrawBoard(w.v, w.g);
    StartPlay(w);
    w.loaded = true;
    return std::nullopt;
}

void LoadSettledGame(BoardWindow& w) {
    w.v.mnuQMK.checked = w.ports.fileTypes->IsFileTypeRegistered();
    LoadSummaryOption(w);
    LoadStrengthOption(w);
    // Forgets the scenario of an earlier game, so the first attempt takes it from the file. This
    // stands outside the loop because a retry must keep it.
    w.g.ScenarioId = 0;
    std::string scenarioLine;  // kept for a retry, which may not read it again
    while (const auto failure = LoadAttempt(w, scenarioLine)) {
        const std::string text =
            "Invalid game format\n" + failure->description + "\n" + w.g.GamePath;
        const Answer answer =
            Message(w, text, Buttons::RetryCancel, "Error " + std::to_string(failure->Number()));
        if (answer != Answer::Retry) {
            // Cancel leaves the loop here by an exception, so no further attempt starts.
            EndProgramNow(w);
        }
    }
}

}  // namespace

void LoadGame(BoardWindow& w) {
    // Runs ahead of the retry loop, so a retry does not resolve the path again.
    SettleGameFile(w, w.g.GamePath);
    LoadSettledGame(w);
}

void ReloadGame(BoardWindow& w) {
    LoadSettledGame(w);
}

}  // namespace qm
