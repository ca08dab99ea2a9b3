/*
 * Builds a game file's text in memory, then hands it to an atomic write. Both forms begin with the
 * same header, a scenario code and two player lines, and go on with one number per line. An error
 * text travels up unchanged from the line that failed, and the caller's buffer is filled only once
 * the whole text is complete. The two write functions turn that error into false and a reason, so
 * nothing reaches the disk when formatting fails.
 */
#include "files/game_file_writer.h"

#include "files/game_file.h"
#include "files/windows_1252.h"
#include "scenarios/scenario_catalogue.h"

namespace qm {
namespace {

constexpr const char* kLineEnd = "\r\n";

// Puts a space on both sides of the number and ends the line: 7 becomes " 7 " and CR LF, -1
// becomes " -1 ".
void AppendNumber(std::string& out, int value) {
    out += ' ';
    out += std::to_string(value);
    out += ' ';
    out += kLineEnd;
}

std::optional<std::string> AppendPlayerLine(std::string& out, int side, const std::string& name,
                                            bool computer) {
    // Tested on the whole name before it is cut, so a break beyond the field is refused too.
    if (name.find_first_of("\r\n") != std::string::npos) {
        return "The name of side " + std::to_string(side) +
               "'s player holds a line break, which a game file cannot hold.";
    }
    std::string bad;
    const auto encoded = Utf8ToWindows1252(Utf8Prefix(name, kNameField), &bad);
    if (!encoded) {
        return "The name of side " + std::to_string(side) + "'s player holds the character \"" +
               bad + "\", which a game file cannot hold.";
    }
    out += *encoded;
    // The prefix has at most kNameField characters and each became one byte, so this subtraction
    // cannot wrap. The padding makes the flag start at the same column whatever the name's length.
    out.append(kNameField - encoded->size(), ' ');
    out += computer ? "True" : "False";
    out += kLineEnd;
    return std::nullopt;
}

std::optional<std::string> AppendHeader(std::string& out, std::string_view code,
                                        const std::string& name1, bool computer1,
                                        const std::string& name2, bool computer2) {
    const auto encodedCode = Utf8ToWindows1252(code);
    // An empty code or one with a line break would shift every line after it.
    if (code.empty() || !encodedCode || code.find_first_of("\r\n") != std::string_view::npos) {
        std::string error = "The scenario code \"";
        error += code;
        return error + "\" cannot be written to a game file.";
    }
    out += *encodedCode;
    out += kLineEnd;
    if (auto error = AppendPlayerLine(out, 1, name1, computer1)) {
        return error;
    }
    return AppendPlayerLine(out, 2, name2, computer2);
}

// Takes the formatter's result as it is; with an error set, `bytes` is ignored and the file system
// is not touched.
bool WriteBytes(FileSystem& fs, const std::string& path, const std::optional<std::string>& error,
                const std::string& bytes, std::string& reason) {
    if (error) {
        reason = *error;
        return false;
    }
    return WriteFileAtomically(fs, path, bytes, reason);
}

}  // namespace

std::optional<std::string> FormatGameFile(const GameState& g, std::string& bytes) {
    const ScenarioDefinition* scenario = FindScenario(g.ScenarioId);
    if (scenario == nullptr) {
        return std::string("The game's scenario is unknown.");
    }
    std::string out;
    if (auto error = AppendHeader(out, scenario->code, g.PlayerName[1], g.ComputerPlays[1],
                                  g.PlayerName[2], g.ComputerPlays[2])) {
        return error;
    }
    AppendNumber(out, g.CurrentSide);
    AppendNumber(out, g.UnitsOnBoard[1]);
    AppendNumber(out, g.UnitsOnBoard[2]);
    // Slots count from 1 and all are written, whatever the two counts say. No unit number goes
    // with a position, so the order alone ties it to its unit.
    for (std::size_t k = 1; k <= kRosterSize; ++k) {
        AppendNumber(out, g.Units.at(k).X);
        AppendNumber(out, g.Units.at(k).Y);
    }
    // The count comes first, then three lines per square: two squares make seven lines. The
    // squares come from the scenario, their terrain from the game as it stands.
    AppendNumber(out, static_cast<int>(scenario->savedSquares.size()));
    for (const Square& sq : scenario->savedSquares) {
        AppendNumber(out, sq.x);
        AppendNumber(out, sq.y);
        AppendNumber(out, g.TerrainAt(sq.x, sq.y));
    }
    bytes = std::move(out);
    return std::nullopt;
}

std::optional<std::string> FormatNewGameFile(std::string_view code, const std::string& name1,
                                             bool computer1, const std::string& name2,
                                             bool computer2, std::string& bytes) {
    std::string out;
    if (auto error = AppendHeader(out, code, name1, computer1, name2, computer2)) {
        return error;
    }
    AppendNumber(out, 0);
    bytes = std::move(out);
    return std::nullopt;
}

bool WriteGameFile(FileSystem& fs, const GameState& g, const std::string& path,
                   std::string& reason) {
    std::string bytes;
    const auto error = FormatGameFile(g, bytes);
    return WriteBytes(fs, path, error, bytes, reason);
}

bool WriteNewGameFile(FileSystem& fs, const std::string& path, std::string_view code,
                      const std::string& name1, bool computer1, const std::string& name2,
                      bool computer2, std::string& reason) {
    std::string bytes;
    const auto error = FormatNewGameFile(code, name1, computer1, name2, computer2, bytes);
    return WriteBytes(fs, path, error, bytes, reason);
}

}  // namespace qm
