#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "files/file_system.h"
#include "files/game_file.h"

namespace qm {

// Reading is strict where the format is and tolerant where that costs
// nothing: lines may end in CR LF, LF or CR alone. Each function returns the
// failure, or nothing when `out` was filled.

std::optional<LoadFailure> ReadGameFileBytes(FileSystem& fs, const std::string& path,
                                             std::string& bytes);
std::optional<LoadFailure> ReadHeader(std::string_view bytes, GameFileHeader& out);
std::optional<LoadFailure> ReadGameFile(std::string_view bytes, GameFileContents& out);

// The scenario of a trimmed scenario line: a code of two or more characters
// (0 when unknown), or the older one-digit scenario number.
struct ScenarioLineMeaning {
    bool isNumber = false;
    std::uint8_t scenarioId = 0;
};
std::optional<LoadFailure> ReadScenarioLine(std::string_view line, ScenarioLineMeaning& out);

// Names and computer flags from the two player lines: a first line longer
// than the name field splits both; otherwise both are names as they stand
// and the flags are left alone.
void ApplyPlayerLines(GameState& g, const std::string& line1, const std::string& line2);

// CurrentSide, counts, positions and the special squares' terrain; the
// loader passes the special squares through ClickX and ClickY.
void ApplySavedGame(GameState& g, const GameFileContents& contents);

}  // namespace qm
