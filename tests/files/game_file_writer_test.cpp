/*
 * Checks the bytes that the writer produces, line by line, and then that the reader turns them
 * back into the same game. SetUpGame gives a fresh scenario and Played alters the parts that a
 * save has to keep; Format turns either into bytes and LinesOf splits those for comparison. The
 * last test covers games that cannot be written, where an error must come back and the output must
 * stay as it was.
 */
#include "files/game_file_writer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/board_view.h"
#include "files/game_file_reader.h"
#include "scenarios/scenario_catalogue.h"

namespace qm {
namespace {

// Whatever follows the last CR LF must be empty, which the check on start verifies. It is an
// EXPECT because GoogleTest's ASSERT macros return without a value and so do not compile in a
// function that returns one.
std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2) {
        lines.push_back(bytes.substr(start, at - start));
    }
    EXPECT_EQ(start, bytes.size()) << "the last line has no CR LF";
    return lines;
}

// The id must be a scenario of the catalogue. The names, the id and the side are assigned after
// SetUpScenario, so they hold whatever the set-up put there.
GameState SetUpGame(std::uint8_t id) {
    GameState g;
    BoardView v;
    InitTerrainRules(g.TerrainRules);
    SetUpScenario(g, v, id);
    g.ScenarioId = id;
    g.PlayerName[1] = "Hazel";
    g.PlayerName[2] = "Rook";
    g.CurrentSide = 1;
    return g;
}

// A game in play: moved units, a killed one, a burned square, new counts.
GameState Played(std::uint8_t id) {
    GameState g = SetUpGame(id);
    g.CurrentSide = 2;
    g.ComputerPlays[2] = true;
    // These counts do not match the units placed below, so the round trip shows that a load takes
    // the counts from the file and does not work them out from the positions.
    g.UnitsOnBoard[1] = 7;
    g.UnitsOnBoard[2] = 0;
    for (int k = 1; k <= kRosterSize; ++k) {
        // Columns stay within 1 to 18 and rows within 1 to 10, so the reader accepts them; entry 1
        // lands on (6, 4).
        g.Units[k].X = static_cast<std::uint8_t>(1 + (k * 5) % 18);
        g.Units[k].Y = static_cast<std::uint8_t>(1 + (k * 3) % 10);
    }
    // A killed unit has column 0, and its row must still survive the save.
    g.Units[3].X = 0;
    g.Units[3].Y = 6;
    std::uint8_t code = 0;
    for (const Square& sq : FindScenario(id)->savedSquares) {
        g.Terrain.at(sq.x, sq.y) = code;
        // Steps of 4 give neighbouring squares in the list different codes, 0, 4 and so on, so
        // squares written in the wrong order are noticed. The remainder keeps the codes below
        // kTerrainCount.
        code = static_cast<std::uint8_t>((code + 4) % kTerrainCount);
    }
    return g;
}

// The error text is dereferenced only when the check fails, since GoogleTest evaluates the
// streamed message only then.
std::string Format(const GameState& g) {
    std::string bytes;
    const auto error = FormatGameFile(g, bytes);
    EXPECT_FALSE(error) << *error;
    return bytes;
}

// The fourth line holds side 0 and nothing comes after it, which is the form the reader takes for
// a new game.
TEST(GameFileWriter, ANewGameFileHasFourLines) {
    std::string bytes;
    ASSERT_FALSE(FormatNewGameFile("GH", "Hazel", false, "Rook", true, bytes));
    const auto lines = LinesOf(bytes);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "GH");
    EXPECT_EQ(lines[1], "Hazel" + std::string(49, ' ') + "False");
    EXPECT_EQ(lines[2], "Rook" + std::string(50, ' ') + "True");
    EXPECT_EQ(lines[3], " 0 ");
}

// The table below is written out apart from the catalogue's savedSquares, so a square missing or
// misplaced there is caught. Played finds its squares through the catalogue, and the terrain codes
// are compared with the game itself.
TEST(GameFileWriter, EveryScenarioWritesItsSpecialSquaresInFileOrder) {
    // The squares whose terrain a game file keeps, as the format lists them.
    const std::vector<std::vector<Square>> kSaved = {
        {{15, 7}, {16, 7}},
        {},
        {{5, 3}},
        {{1, 9}, {1, 10}, {2, 9}, {2, 10}, {7, 7}, {7, 8}},
        {{4, 9}, {5, 8}, {5, 9}, {6, 9}},
        {{10, 9}, {17, 10}},
        {{15, 4}},
        {{8, 7}, {15, 7}},
        {{17, 9}},
        {{10, 6}, {15, 7}},
        {{10, 9}},
        {{2, 6}, {1, 7}, {2, 7}, {3, 7}, {12, 8}},
    };
    const char* const kCodes[] = {"AL", "BOT", "CF",  "DOS", "ET", "FL",
                                  "GH", "HE",  "IOJ", "JC",  "KN", "LUB"};
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        const GameState g = Played(id);
        const auto lines = LinesOf(Format(g));
        const auto& saved = kSaved.at(id - 1u);
        // The 55 fixed lines are the code, two players, the side to move, two counts, 48 lines for
        // 24 positions and the number of squares, which has index 54. Three lines per square
        // follow, so scenario 4 with six squares has 55 + 18 = 73. The braces around id make it
        // print as a number instead of a character.
        ASSERT_EQ(lines.size(), 55 + 3 * saved.size()) << "scenario " << int{id};
        EXPECT_EQ(lines[0], kCodes[id - 1]);
        EXPECT_EQ(lines[54], " " + std::to_string(saved.size()) + " ");
        for (std::size_t k = 0; k < saved.size(); ++k) {
            const Square sq = saved[k];
            EXPECT_EQ(lines.at(55 + 3 * k), " " + std::to_string(sq.x) + " ");
            EXPECT_EQ(lines.at(56 + 3 * k), " " + std::to_string(sq.y) + " ");
            EXPECT_EQ(lines.at(57 + 3 * k), " " + std::to_string(g.TerrainAt(sq.x, sq.y)) + " ");
        }
    }
}

TEST(GameFileWriter, FixedLinesOfScenariosTwoAndFour) {
    const auto two = LinesOf(Format(SetUpGame(2)));
    ASSERT_EQ(two.size(), 55u);
    EXPECT_EQ(two.back(), " 0 ");
    GameState four = SetUpGame(4);
    four.Terrain.at(1, 9) = kPlain;  // a burned square
    const auto lines = LinesOf(Format(four));
    ASSERT_EQ(lines.size(), 73u);
    EXPECT_EQ(lines[55], " 1 ");
    EXPECT_EQ(lines[56], " 9 ");
    EXPECT_EQ(lines[57], " 0 ");
    EXPECT_EQ(lines[3], " 1 ");
    EXPECT_EQ(lines[4], " 10 ");  // the set-up's stored counts
    EXPECT_EQ(lines[5], " 9 ");
}

// Loading starts from a fresh set-up of the same scenario, because the file holds only part of the
// board. The whole terrain can still be compared, since Played changes only squares that are
// saved. The second save then proves that nothing the writer uses was lost on the way.
TEST(GameFileWriter, WritingThenReadingGivesTheSavedPartBack) {
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        const GameState played = Played(id);
        const std::string bytes = Format(played);
        GameFileContents contents;
        ASSERT_FALSE(ReadGameFile(bytes, contents)) << int{id};
        GameState loaded = SetUpGame(id);
        ApplySavedGame(loaded, contents);
        ApplyPlayerLines(loaded, contents.header.playerLine1, contents.header.playerLine2);
        EXPECT_EQ(loaded.CurrentSide, played.CurrentSide);
        EXPECT_EQ(loaded.UnitsOnBoard, played.UnitsOnBoard);
        EXPECT_EQ(loaded.Units, played.Units) << "scenario " << int{id};
        EXPECT_EQ(loaded.Terrain, played.Terrain) << "scenario " << int{id};
        EXPECT_EQ(loaded.PlayerName, played.PlayerName);
        EXPECT_EQ(loaded.ComputerPlays, played.ComputerPlays);
        EXPECT_EQ(Format(loaded), bytes) << "a second save differs, scenario " << int{id};
    }
}

TEST(GameFileWriter, NamesFillTheirFieldExactly) {
    struct Case {
        const char* name;
        std::string playerName;
        std::string line;  // as bytes in the file
    };
    const std::string n54(54, 'w');
    const Case cases[] = {
        {"exactly 54", n54, n54 + "True"},
        {"longer names are cut to the field", n54 + "xyz", n54 + "True"},
        {"trailing blanks are padding", "Ash  ", "Ash" + std::string(51, ' ') + "True"},
        {"one byte per accented character", "Ren\u00E9e \u20AC",
         "Ren\xE9"
         "e \x80" +
             std::string(47, ' ') + "True"},
        {"the cut counts characters", std::string(53, 'a') + "\u00E9\u00E9",
         std::string(53, 'a') + "\xE9"
                                "True"},
        {"an empty name", "", std::string(54, ' ') + "True"},
    };
    for (const Case& c : cases) {
        GameState g = SetUpGame(1);
        g.PlayerName[1] = c.playerName;
        g.ComputerPlays[1] = true;
        const auto lines = LinesOf(Format(g));
        EXPECT_EQ(lines.at(1), c.line) << c.name;
        EXPECT_LE(lines.at(1).size(), 58u) << c.name;
    }
}

// A name must fit the code page and stay on one line, as a break inside it would shift every later
// line of the file.
TEST(GameFileWriter, RefusesWhatItCannotWriteFaithfully) {
    struct Case {
        const char* name;
        std::uint8_t scenario;
        std::string name1, name2;
        const char* mentions;
    };
    const Case cases[] = {
        {"a character outside the code page", 1, "Kai \u65E5", "B", "\u65E5"},
        {"the second player's name", 1, "A", "\u0100da", "side 2"},
        {"a line break in a name", 1, "A\nB", "C", "line break"},
        {"no known scenario", 0, "A", "B", "scenario"},
        {"a scenario number past the catalogue", 13, "A", "B", "scenario"},
    };
    for (const Case& c : cases) {
        // The set-up needs a valid scenario, so the two bad numbers borrow scenario 1 and are put
        // into ScenarioId afterwards.
        GameState g = SetUpGame(c.scenario == 0 || c.scenario > 12 ? 1 : c.scenario);
        g.ScenarioId = c.scenario;
        g.PlayerName[1] = c.name1;
        g.PlayerName[2] = c.name2;
        // A marker text, to show that a refused save leaves the caller's bytes alone.
        std::string bytes = "untouched";
        const auto error = FormatGameFile(g, bytes);
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_NE(error->find(c.mentions), std::string::npos) << *error;
        EXPECT_EQ(bytes, "untouched");
    }
    std::string bytes;
    // A new game is held to the same rules for names, and its scenario code must be neither empty
    // nor contain a line break.
    EXPECT_TRUE(FormatNewGameFile("AL", "\U0001F600", false, "B", false, bytes).has_value());
    EXPECT_TRUE(FormatNewGameFile("", "A", false, "B", false, bytes).has_value());
    EXPECT_TRUE(FormatNewGameFile("A\r\nL", "A", false, "B", false, bytes).has_value());
}

}  // namespace
}  // namespace qm
