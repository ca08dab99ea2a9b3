/*
 * Reads a saved game just far enough to describe it in words for the launcher's list.
 * ReadSavedGameDetails runs the reading steps in turn and stops at the first failure, whose
 * description becomes the problem text. When all succeed, the small word helpers turn the scenario
 * line, the player lines and the current side into display text.
 */
#include "launcher/saved_game_details.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "files/file_system.h"
#include "files/game_file_reader.h"
#include "scenarios/scenario_catalogue.h"

namespace qm {
namespace {

constexpr const char* kUnknownScenario = "an unknown scenario";

// A known scenario given by number reads "Gorsehold (older file)". An unknown one quotes the
// file's line only when it was not a number.
std::string ScenarioWords(const ScenarioLineMeaning& meaning, const std::string& line) {
    const ScenarioDefinition* scenario = FindScenario(meaning.scenarioId);
    if (scenario == nullptr) {
        return meaning.isNumber ? kUnknownScenario
                                : std::string(kUnknownScenario) + " (\"" + line + "\")";
    }
    // The older form numbered the scenarios; a load warns that it may be wrong.
    return meaning.isNumber ? std::string(scenario->title) + " (older file)" : scenario->title;
}

// Side must be 1 or 2, the slots that belong to brightpaw and darkpaw. An unnamed computer player
// on side 2 reads "(no name) (darkpaw, computer)".
std::string PlayerWords(const GameState& g, std::size_t side) {
    const std::string name = g.PlayerName.at(side).empty() ? "(no name)" : g.PlayerName.at(side);
    const char* sideWord = side == 1 ? "brightpaw" : "darkpaw";
    return name + " (" + sideWord + (g.ComputerPlays.at(side) ? ", computer)" : ")");
}

std::string TurnWords(const GameState& g, std::uint8_t side) {
    if (side != 1 && side != 2) {
        return "a new game, not yet begun";
    }
    // Two players of one name are told apart by their sides.
    if (g.PlayerName[1] == g.PlayerName[2]) {
        return std::string(side == 1 ? "brightpaw" : "darkpaw") + "'s turn";
    }
    return g.PlayerName.at(side) + "'s turn";
}

// The error_code form reports a missing or unreadable file without throwing, and the result is
// then empty. The file clock may count from another epoch, so the time is converted to the system
// clock before it is cut to seconds.
std::optional<std::int64_t> LastWritten(const std::string& path) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    if (ec) {
        return std::nullopt;
    }
    const auto system = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

}  // namespace

SavedGameDetails ReadSavedGameDetails(const std::string& path) {
    SavedGameDetails details;
    // Taken before any parsing, so a file that does not read as a game can still show its time.
    details.savedAt = LastWritten(path);
    std::string bytes;
    GameFileContents contents;
    ScenarioLineMeaning meaning;
    // In the order of a load, so that a faulty file is told of as a load
    // would tell of it.
    std::optional<LoadFailure> failure = ReadGameFileBytes(RealFileSystem(), path, bytes);
    // Each step runs only if those before it succeeded, since it works on what they filled in; the
    // first failure is the one reported.
    if (!failure) {
        failure = ReadHeader(bytes, contents.header);
    }
    if (!failure) {
        failure = ReadScenarioLine(contents.header.scenarioLine, meaning);
    }
    if (!failure) {
        failure = ReadGameFile(bytes, contents);
    }
    if (failure) {
        details.problem = failure->description;
        return details;
    }
    GameState g;
    ApplyPlayerLines(g, contents.header.playerLine1, contents.header.playerLine2);
    details.readable = true;
    details.scenario = ScenarioWords(meaning, contents.header.scenarioLine);
    details.players = PlayerWords(g, 1) + " against " + PlayerWords(g, 2);
    details.turn = TurnWords(g, contents.currentSide);
    return details;
}

}  // namespace qm
