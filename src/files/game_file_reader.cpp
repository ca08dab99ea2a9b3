/*
 * Turns the bytes of a game file into checked values and then copies them into a GameState.
 * ReadGameFile splits the bytes into lines, takes the first three as the header and reads the rest
 * through an ItemCursor as a stream of small numbers. Each reading step returns nullopt on success
 * or a LoadFailure that is passed up unchanged, so the first fault ends the load. The Apply
 * functions come last and check nothing themselves: they rely on the ranges tested while reading,
 * and a failed read never touches the game.
 */
#include "files/game_file_reader.h"

#include <algorithm>
#include <vector>

#include "files/reason_text.h"
#include "files/windows_1252.h"
#include "scenarios/scenario_catalogue.h"

namespace qm {
namespace {

using Lines = std::vector<std::string_view>;

// The lines are views into `bytes`, which must outlive them. Empty lines inside the text are kept,
// since the header goes by line number, but a line end at the very end adds no further line:
// "a\r\n\r\nb\r\n" gives "a", "" and "b".
Lines SplitLines(std::string_view bytes) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            continue;
        }
        lines.push_back(bytes.substr(start, i - start));
        // A CR LF pair is one line end; without this step each pair would add an empty line.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < bytes.size()) {
        lines.push_back(bytes.substr(start));
    }
    return lines;
}

// Removes blanks only, not tabs. Once a first non-blank is found, a last one must exist too, so
// the second search needs no check.
std::string TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return "";
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string TrimTrailingSpaces(std::string text) {
    const auto last = text.find_last_not_of(' ');
    // A text of blanks only is erased from 0 and becomes empty.
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

LoadFailure Fail(LoadFault fault, std::string description) {
    return LoadFailure{fault, std::move(description)};
}

// Prepares file text for a message. Length is counted after the conversion to UTF-8, in
// characters, so the cut cannot split one, and a long run of junk does not swamp the message.
std::string Shown(std::string_view raw) {
    std::string text = Windows1252ToUtf8(raw);
    if (Utf8Length(text) > 24) {
        text = Utf8Prefix(text, 24) + "...";
    }
    return text;
}

// Number items one after another, as the format reads them: blanks and
// line ends are skipped, an item ends at a blank, a comma or the line end.
class ItemCursor {
  public:
    // Keeps a reference, so `lines` must outlive the cursor. `firstLine` counts from 0.
    ItemCursor(const Lines& lines, std::size_t firstLine) : lines_(lines), line_(firstLine) {}

    // Moves the cursor to the next item but does not take it, so asking twice changes nothing.
    bool AtEnd() {
        SkipBlanksAndLineEnds();
        return line_ >= lines_.size();
    }

    // Takes one item as a number from 0 to 255. `what` names the item in a failure's message, and
    // `value` is written only on success.
    std::optional<LoadFailure> Next(const std::string& what, std::uint8_t& value);
    // Line of the item last taken, counted from 1. It stays put when AtEnd moves the cursor on to
    // a later line.
    int LineNumber() const { return static_cast<int>(itemLine_) + 1; }

  private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
    static bool EndsItem(char c) { return IsBlank(c) || c == ','; }

    void SkipBlanksAndLineEnds() {
        while (line_ < lines_.size()) {
            const std::string_view line = lines_[line_];
            while (column_ < line.size() && IsBlank(line[column_])) {
                ++column_;
            }
            if (column_ < line.size()) {
                return;
            }
            ++line_;
            column_ = 0;
        }
    }

    // Needs the cursor on an item, as AtEnd leaves it when it returns false. Blanks and at most
    // one comma after the item are consumed with it, so "12 , 5" is two items, while in "1,,2" the
    // middle item is empty and Next refuses it as no number.
    std::string_view TakeItem() {
        const std::string_view line = lines_[line_];
        const std::size_t start = column_;
        while (column_ < line.size() && !EndsItem(line[column_])) {
            ++column_;
        }
        const std::string_view item = line.substr(start, column_ - start);
        while (column_ < line.size() && IsBlank(line[column_])) {
            ++column_;
        }
        if (column_ < line.size() && line[column_] == ',') {
            ++column_;
        }
        return item;
    }

    const Lines& lines_;
    std::size_t line_;
    std::size_t column_ = 0;
    std::size_t itemLine_ = 0;
};

std::optional<LoadFailure> ItemCursor::Next(const std::string& what, std::uint8_t& value) {
    if (AtEnd()) {
        return Fail(LoadFault::EndsEarly, "The file ends before the " + what + ".");
    }
    // Noted after AtEnd, which may have crossed line ends, and before TakeItem moves the column.
    itemLine_ = line_;
    const std::string_view item = TakeItem();
    const std::string where = "Line " + std::to_string(LineNumber()) + ": ";
    const bool digits =
        !item.empty() && item.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digits) {
        return Fail(LoadFault::NotANumber,
                    where + "\"" + Shown(item) + "\" is not a number (the " + what + ").");
    }
    // Leading zeros do not count towards the size: "007" leaves "7". For "000" the search finds
    // nothing, and the minimum keeps the last digit, giving "0".
    const std::size_t firstDigit = std::min(item.find_first_not_of('0'), item.size() - 1);
    const std::string_view significant = item.substr(firstDigit);
    int number = 0;
    // Three digits make at most 999, so the sum cannot overflow however long the item in the file
    // is.
    if (significant.size() <= 3) {
        for (char c : significant) {
            number = number * 10 + (c - '0');
        }
    }
    if (significant.size() > 3 || number > 255) {
        return Fail(LoadFault::OutOfRange,
                    where + Shown(item) + " is more than 255 (the " + what + ").");
    }
    value = static_cast<std::uint8_t>(number);  // 0..255, checked above
    return std::nullopt;
}

std::string EntryText(int entry) {
    return "entry " + std::to_string(entry);
}

// Reads a column and a row for each of the 24 entries, in roster order.
std::optional<LoadFailure> ReadPositions(ItemCursor& items, SavedPart& saved) {
    for (int k = 1; k <= kRosterSize; ++k) {
        Square& at = saved.positions.at(static_cast<std::size_t>(k));
        if (auto f = items.Next("column of " + EntryText(k), at.x)) {
            return f;
        }
        // The row may stand on a later line than the column, so the column's line is kept for the
        // message.
        const int columnLine = items.LineNumber();
        if (auto f = items.Next("row of " + EntryText(k), at.y)) {
            return f;
        }
        // X 0 is off the board whatever Y says; on the board both must fit,
        // since the rules index the board with them.
        if (at.x != 0 && !IsBoardSquare(at.x, at.y)) {
            // Points at the number that is wrong: column 19 names the column's line, row 0 or 11
            // the row's.
            const int line = at.x > kBoardColumns ? columnLine : items.LineNumber();
            return Fail(LoadFault::UnitOffBoard,
                        "Line " + std::to_string(line) + ": " + EntryText(k) + " stands at (" +
                            std::to_string(at.x) + ", " + std::to_string(at.y) +
                            "), outside the board.");
        }
    }
    return std::nullopt;
}

// `k` counts from 1 and serves only the messages. The position is checked before the terrain code
// is read, so a bad position is reported even if the file ends there.
std::optional<LoadFailure> ReadSpecialSquare(ItemCursor& items, int k, SpecialSquareValue& sq) {
    const std::string name = "special square " + std::to_string(k);
    if (auto f = items.Next("column of " + name, sq.x)) {
        return f;
    }
    const int columnLine = items.LineNumber();
    if (auto f = items.Next("row of " + name, sq.y)) {
        return f;
    }
    std::string at = "at (";
    at += std::to_string(sq.x) + ", " + std::to_string(sq.y) + ")";
    // Only the upper limits are tested: column 0 and row 0 have bytes in the TerrainMap, so
    // writing there stays inside the array.
    if (sq.x > kBoardColumns || sq.y > kBoardRows) {
        const int line = sq.x > kBoardColumns ? columnLine : items.LineNumber();
        return Fail(LoadFault::SquareOutside, "Line " + std::to_string(line) + ": " + name + " " +
                                                  at +
                                                  " lies outside the board's columns and rows.");
    }
    if (auto f = items.Next("terrain of " + name, sq.code)) {
        return f;
    }
    // Codes index the terrain tables, so 8 is the highest accepted.
    if (sq.code >= kTerrainCount) {
        return Fail(LoadFault::UnknownTerrain, "Line " + std::to_string(items.LineNumber()) +
                                                   ": terrain code " + std::to_string(sq.code) +
                                                   " of " + name + " " + at + " is no terrain.");
    }
    return std::nullopt;
}

// The order of the reads is the file format: two unit counts, 24 positions, the number of special
// squares, then three numbers for each of them.
std::optional<LoadFailure> ReadSavedPart(ItemCursor& items, SavedPart& saved) {
    for (int s = 1; s <= 2; ++s) {
        const std::string what = "count of side " + std::to_string(s) + "'s units";
        if (auto f = items.Next(what, saved.unitsOnBoard.at(static_cast<std::size_t>(s)))) {
            return f;
        }
    }
    if (auto f = ReadPositions(items, saved)) {
        return f;
    }
    std::uint8_t count = 0;
    if (auto f = items.Next("number of special squares", count)) {
        return f;
    }
    // The count came through Next, so at most 255 squares are allocated whatever the file says.
    saved.specialSquares.resize(count);
    for (int k = 1; k <= count; ++k) {
        if (auto f = ReadSpecialSquare(items, k, saved.specialSquares.at(k - 1u))) {
            return f;
        }
    }
    return std::nullopt;
}

std::optional<LoadFailure> HeaderOf(const Lines& lines, GameFileHeader& out) {
    static const char* const kMissing[] = {"scenario line", "first player line",
                                           "second player line"};
    // The number of lines present is also the index of the first one absent: with one line, the
    // message names the first player line.
    if (lines.size() < 3) {
        return Fail(LoadFault::EndsEarly,
                    std::string("The file ends before the ") + kMissing[lines.size()] + ".");
    }
    // Only the scenario line is trimmed. Blanks in the player lines carry meaning, as
    // ApplyPlayerLines finds the computer flag by its position.
    out.scenarioLine = TrimSpaces(Windows1252ToUtf8(lines[0]));
    out.playerLine1 = Windows1252ToUtf8(lines[1]);
    out.playerLine2 = Windows1252ToUtf8(lines[2]);
    return std::nullopt;
}

}  // namespace

// The file system's reason is built into the message, and the size limit is left to ReadFile to
// enforce.
std::optional<LoadFailure> ReadGameFileBytes(FileSystem& fs, const std::string& path,
                                             std::string& bytes) {
    std::string reason;
    if (!fs.ReadFile(path, kMaxGameFileBytes, bytes, reason)) {
        return Fail(LoadFault::CannotOpen, "The file cannot be read: " + AsClause(reason) + ".");
    }
    return std::nullopt;
}

// Reads the first three lines alone, so it succeeds even when the numbers after them are damaged.
std::optional<LoadFailure> ReadHeader(std::string_view bytes, GameFileHeader& out) {
    return HeaderOf(SplitLines(bytes), out);
}

// `out` is filled step by step, so after a failure it may hold a new header beside older values;
// use it only when nullopt comes back.
std::optional<LoadFailure> ReadGameFile(std::string_view bytes, GameFileContents& out) {
    const Lines lines = SplitLines(bytes);
    if (auto f = HeaderOf(lines, out.header)) {
        return f;
    }
    // Index 3 is the file's fourth line, the first after the header.
    ItemCursor items(lines, 3);
    if (auto f = items.Next("number of the side to move", out.currentSide)) {
        return f;
    }
    if (out.currentSide > 2) {
        return Fail(LoadFault::BadSide,
                    "Line " + std::to_string(items.LineNumber()) + ": the turn belongs to side " +
                        std::to_string(out.currentSide) + ", but there are only sides 1 and 2.");
    }
    // Clears what an earlier read into the same object may have left, or a new game would look
    // like a saved one.
    out.saved.reset();
    // Blanks and empty lines after the side still mean a new game. A single further item makes it
    // a saved game, which must then be complete.
    if (items.AtEnd()) {
        return std::nullopt;  // a new game
    }
    SavedPart saved;
    if (auto f = ReadSavedPart(items, saved)) {
        return f;
    }
    // Stored only once the whole part has been read, so `out.saved` never holds half a game.
    out.saved = std::move(saved);
    return std::nullopt;
}

// Expects the line already trimmed and in UTF-8, as the header holds it. Two or more characters
// are looked up as a scenario code; a single digit is the number itself, so "7" gives {true, 7}.
// Any other single character, or an empty line, fails.
std::optional<LoadFailure> ReadScenarioLine(std::string_view line, ScenarioLineMeaning& out) {
    if (Utf8Length(line) >= 2) {
        out = {false, ScenarioIdOfCode(line)};
        return std::nullopt;
    }
    if (line.size() == 1 && line[0] >= '0' && line[0] <= '9') {
        out = {true, static_cast<std::uint8_t>(line[0] - '0')};
        return std::nullopt;
    }
    return Fail(LoadFault::BadScenarioLine,
                line.empty() ? std::string("Line 1 is empty: it names no scenario.")
                             : "Line 1: \"" + std::string(line) +
                                   "\" is neither a scenario code nor a scenario number.");
}

void ApplyPlayerLines(GameState& g, const std::string& line1, const std::string& line2) {
    const std::string* lines[] = {nullptr, &line1, &line2};
    // The first player's line decides for both. Over 54 characters means names padded to the field
    // width with a flag behind them; otherwise each line is the whole name and ComputerPlays keeps
    // its values.
    const bool split = Utf8Length(line1) > kNameField;
    for (std::size_t s = 1; s <= 2; ++s) {
        const std::string& line = *lines[s];
        if (!split) {
            g.PlayerName.at(s) = line;
            continue;
        }
        const std::string name = Utf8Prefix(line, kNameField);
        g.PlayerName.at(s) = TrimTrailingSpaces(name);
        // The flag starts after the name's bytes, not at byte 54, because a UTF-8 character may
        // take several. A second line too short to hold a flag compares "" with "True" and gives
        // false.
        g.ComputerPlays.at(s) = line.substr(name.size()) == "True";
    }
}

// Expects contents that ReadGameFile accepted, and a game whose roster and terrain are already set
// up: only positions, counts, the side and the listed squares are overwritten.
void ApplySavedGame(GameState& g, const GameFileContents& contents) {
    g.CurrentSide = contents.currentSide;
    // For a new game just the side changes; units and terrain stay as they are.
    if (!contents.saved) {
        return;
    }
    const SavedPart& saved = *contents.saved;
    g.UnitsOnBoard.at(1) = saved.unitsOnBoard.at(1);
    g.UnitsOnBoard.at(2) = saved.unitsOnBoard.at(2);
    for (std::size_t k = 1; k <= kRosterSize; ++k) {
        g.Units.at(k).X = saved.positions.at(k).x;
        g.Units.at(k).Y = saved.positions.at(k).y;
    }
    for (const SpecialSquareValue& sq : saved.specialSquares) {
        // The click fields move along with the loop, so after loading they hold the last special
        // square, or their former values when there is none.
        g.ClickX = sq.x;
        g.ClickY = sq.y;
        // If a square is listed twice, the later code stays.
        g.Terrain.at(sq.x, sq.y) = sq.code;
    }
}

}  // namespace qm
