/*
 * Follows a game file from raw bytes through ReadGameFile into GameFileContents, and from there
 * into a GameState through ApplyPlayerLines and ApplySavedGame. Apart from the two shortest ones,
 * the failure cases are built from one good file, kFull, by cutting it short or replacing a single
 * line, so the fault and its place are known in advance. The later tests cover what the reader
 * accepts, how the scenario and player lines are understood, and what loading leaves in the game.
 * A reading function returns an optional failure, so an empty result means success.
 */
#include "files/game_file_reader.h"

#include <gtest/gtest.h>

#include "files/game_file_samples.h"

namespace qm {
namespace {

using test::FullGameLines;
using test::JoinCrLf;
using test::PlayerLine;

// Line numbers start at 1, as in the reader's messages, hence the subtraction. The lines are taken
// by value, so kFull stays intact for the other cases, and at() throws if the number lies past the
// end. A text that itself contains line ends pushes the following lines down.
std::vector<std::string> WithLine(std::vector<std::string> lines, std::size_t lineNumber,
                                  const std::string& text) {
    lines.at(lineNumber - 1) = text;
    return lines;
}

// The count must not exceed the number of lines, because resize would then add empty lines instead
// of cutting.
std::vector<std::string> FirstLines(std::vector<std::string> lines, std::size_t count) {
    lines.resize(count);
    return lines;
}

// The string constructor that takes a count can repeat only a single char, while an accented
// letter takes two bytes in UTF-8.
std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) {
        out += text;
    }
    return out;
}

const std::vector<std::string> kFull = FullGameLines("AL", {{15, 7, 7}, {16, 7, 4}});

struct FaultCase {
    const char* name;
    std::string bytes;
    LoadFault fault;
    std::string mentions;  // a part of the description
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// FaultCase. Without it a failing case would be printed as a dump of the object's bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class ReaderFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ReaderFault, IsOneLoadFailure) {
    const FaultCase& c = GetParam();
    GameFileContents contents;
    const auto failure = ReadGameFile(c.bytes, contents);
    // This has to be an ASSERT, since the lines below dereference the optional.
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->fault, c.fault) << failure->description;
    EXPECT_NE(failure->description.find(c.mentions), std::string::npos) << failure->description;
}

// Each cut leaves a known item as the next one expected: 30 lines hold the 6 leading ones and 24
// position lines, which is 12 entries, so the column of entry 13 is missing. A number too big for
// a byte is OutOfRange, whereas a sign, a fraction, an exponent or an empty item is NotANumber. A
// unit on the board needs a column up to 18 and a row from 1 to 10. The name in each case becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, ReaderFault,
    ::testing::Values(
        FaultCase{"Empty", "", LoadFault::EndsEarly, "scenario line"},
        FaultCase{"OnlyScenarioLine", "AL\r\n", LoadFault::EndsEarly, "first player line"},
        FaultCase{"NoSecondPlayer", JoinCrLf(FirstLines(kFull, 2)), LoadFault::EndsEarly,
                  "second player line"},
        FaultCase{"NoTurn", JoinCrLf(FirstLines(kFull, 3)), LoadFault::EndsEarly, "side to move"},
        FaultCase{"EndsInTheCounts", JoinCrLf(FirstLines(kFull, 5)), LoadFault::EndsEarly,
                  "side 2"},
        FaultCase{"EndsInThePositions", JoinCrLf(FirstLines(kFull, 30)), LoadFault::EndsEarly,
                  "column of entry 13"},
        FaultCase{"EndsBeforeTheSquareCount", JoinCrLf(FirstLines(kFull, 54)), LoadFault::EndsEarly,
                  "number of special squares"},
        FaultCase{"EndsInsideATriple", JoinCrLf(FirstLines(kFull, 60)), LoadFault::EndsEarly,
                  "terrain of special square 2"},
        FaultCase{"TurnNotANumber", JoinCrLf(WithLine(kFull, 4, " two ")), LoadFault::NotANumber,
                  "Line 4"},
        FaultCase{"Fraction", JoinCrLf(WithLine(kFull, 9, " 7.5 ")), LoadFault::NotANumber,
                  "\"7.5\""},
        FaultCase{"Exponent", JoinCrLf(WithLine(kFull, 9, " 1e1 ")), LoadFault::NotANumber, "1e1"},
        FaultCase{"PlusSign", JoinCrLf(WithLine(kFull, 9, " +3 ")), LoadFault::NotANumber, "+3"},
        FaultCase{"MinusSign", JoinCrLf(WithLine(kFull, 9, " -1 ")), LoadFault::NotANumber, "-1"},
        FaultCase{"HexNumber", JoinCrLf(WithLine(kFull, 9, " &H10 ")), LoadFault::NotANumber,
                  "&H10"},
        FaultCase{"EmptyItem", JoinCrLf(WithLine(kFull, 9, " , ")), LoadFault::NotANumber, "\"\""},
        FaultCase{"ByteOverflow", JoinCrLf(WithLine(kFull, 5, " 256 ")), LoadFault::OutOfRange,
                  "256"},
        FaultCase{"HugeNumber", JoinCrLf(WithLine(kFull, 5, " 99999999999999999999999 ")),
                  LoadFault::OutOfRange, "Line 5"},
        FaultCase{"TurnOfSideThree", JoinCrLf(WithLine(kFull, 4, " 3 ")), LoadFault::BadSide,
                  "side 3"},
        FaultCase{"UnitPastTheLastColumn", JoinCrLf(WithLine(kFull, 7, " 19 ")),
                  LoadFault::UnitOffBoard, "Line 7: entry 1"},
        FaultCase{"UnitInRowZero", JoinCrLf(WithLine(kFull, 10, " 0 ")), LoadFault::UnitOffBoard,
                  "Line 10: entry 2"},
        FaultCase{"UnitBelowTheLastRow", JoinCrLf(WithLine(kFull, 54, " 11 ")),
                  LoadFault::UnitOffBoard, "entry 24"},
        FaultCase{"SquarePastTheBorder", JoinCrLf(WithLine(kFull, 56, " 19 ")),
                  LoadFault::SquareOutside, "Line 56: special square 1 at (19, 7)"},
        FaultCase{"SquareBelowTheBorder", JoinCrLf(WithLine(kFull, 60, " 11 ")),
                  LoadFault::SquareOutside, "Line 60: special square 2 at (16, 11)"},
        FaultCase{"TerrainCodeNine", JoinCrLf(WithLine(kFull, 58, " 9 ")),
                  LoadFault::UnknownTerrain, "code 9"},
        FaultCase{"TerrainCode255", JoinCrLf(WithLine(kFull, 61, " 255 ")),
                  LoadFault::UnknownTerrain, "code 255"},
        // An item is quoted whole up to 24 characters, cut after 24 from 25 on,
        // counted in characters of the code page and shown in UTF-8.
        FaultCase{"WordOf24Characters", JoinCrLf(WithLine(kFull, 9, std::string(24, 'w'))),
                  LoadFault::NotANumber, "\"" + std::string(24, 'w') + "\" is not a number"},
        FaultCase{"WordOf25Characters", JoinCrLf(WithLine(kFull, 9, std::string(25, 'w'))),
                  LoadFault::NotANumber, "\"" + std::string(24, 'w') + "...\" is not a number"},
        FaultCase{"AccentsOf25Characters", JoinCrLf(WithLine(kFull, 9, std::string(25, '\xE9'))),
                  LoadFault::NotANumber, "\"" + Repeated("\u00E9", 24) + "...\" is not"},
        FaultCase{"DigitsOf24", JoinCrLf(WithLine(kFull, 5, std::string(24, '9'))),
                  LoadFault::OutOfRange, "Line 5: " + std::string(24, '9') + " is more than 255"},
        FaultCase{"DigitsOf25", JoinCrLf(WithLine(kFull, 5, std::string(25, '9'))),
                  LoadFault::OutOfRange,
                  "Line 5: " + std::string(24, '9') + "... is more than 255"}),
    [](const auto& info) { return std::string(info.param.name); });

// The arrays are indexed from 1, by side for the counts and by entry for the positions. Entry 1
// stands at (1, 1 + 1 % 10) = (1, 2). Entry 19 gets column 19 % 19 = 0 and row 1 + 19 % 10 = 10,
// so the sample file also holds a unit off the board.
TEST(GameFileReader, ReadsAFullGame) {
    GameFileContents c;
    ASSERT_FALSE(ReadGameFile(JoinCrLf(kFull), c));
    EXPECT_EQ(c.header.scenarioLine, "AL");
    EXPECT_EQ(c.header.playerLine1, PlayerLine("Hazel", false));
    EXPECT_EQ(c.currentSide, 2);
    ASSERT_TRUE(c.saved.has_value());
    EXPECT_EQ(c.saved->unitsOnBoard[1], 3);
    EXPECT_EQ(c.saved->unitsOnBoard[2], 4);
    EXPECT_EQ(c.saved->positions[1], (Square{1, 2}));
    EXPECT_EQ(c.saved->positions[19], (Square{0, 10}));
    EXPECT_EQ(c.saved->specialSquares, (std::vector<SpecialSquareValue>{{15, 7, 7}, {16, 7, 4}}));
}

// Each variant must load to the same second player line, side to move and saved part as the plain
// file. The variants therefore change only line ends, separators, blanks, leading zeros or what
// follows the last triple, and keep the values.
TEST(GameFileReader, AcceptsWhatCostsNothing) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string lfOnly = JoinCrLf(kFull);
    // The copy must be taken before the loop below strips the carriage returns, because the second
    // loop searches for CR LF pairs too.
    std::string crOnly = lfOnly;
    for (std::size_t at; (at = lfOnly.find("\r\n")) != std::string::npos;) {
        // Erasing at the match removes the CR and keeps the LF; the other loop erases one position
        // further on and so keeps the CR. Each pass destroys the pair it found, which ends the
        // loop.
        lfOnly.erase(at, 1);
    }
    for (std::size_t at; (at = crOnly.find("\r\n")) != std::string::npos;) {
        crOnly.erase(at + 1, 1);
    }
    std::string noFinalLineEnd = JoinCrLf(kFull);
    // Drops the two characters of the final CR LF.
    noFinalLineEnd.resize(noFinalLineEnd.size() - 2);
    std::string oneLineOfPositions = JoinCrLf(FirstLines(kFull, 6));
    // The formulas are those of FullGameLines, so the positions come out equal to the expected
    // ones; the line begins "1,2,2,3,". The comma after the last row is followed by a line end,
    // and the reader must not take that for one more, empty item.
    for (int k = 1; k <= 24; ++k) {
        oneLineOfPositions += std::to_string(k % 19) + "," + std::to_string(1 + k % 10) + ",";
    }
    // The count and the two triples repeat those of kFull, now behind a single line of positions.
    oneLineOfPositions += "\r\n 2 \r\n 15 \r\n 7 \r\n 7 \r\n 16 \r\n 7 \r\n 4 \r\n";
    const Case cases[] = {
        {"line feeds alone", lfOnly},
        {"carriage returns alone", crOnly},
        {"no line end after the last line", noFinalLineEnd},
        {"items on one line, split by commas", oneLineOfPositions},
        {"leading zeros and tabs", JoinCrLf(WithLine(kFull, 5, "\t003"))},
        {"anything after the last triple", JoinCrLf(kFull) + "garbage \xFF\r\n 999\r\n"},
        {"blank lines between items", JoinCrLf(WithLine(kFull, 8, "\r\n\r\n 2 "))},
    };
    GameFileContents want;
    ASSERT_FALSE(ReadGameFile(JoinCrLf(kFull), want));
    for (const Case& c : cases) {
        GameFileContents got;
        const auto failure = ReadGameFile(c.bytes, got);
        ASSERT_FALSE(failure) << c.name << ": " << failure->description;
        EXPECT_EQ(got.header.playerLine2, want.header.playerLine2) << c.name;
        EXPECT_EQ(got.currentSide, want.currentSide) << c.name;
        EXPECT_EQ(got.saved, want.saved) << c.name;
    }
}

// Special squares may lie on the border, in columns 0 to 18 and rows 0 to 10, while a unit in row
// 0 is refused. Column 0 means that a unit is off the board; its row is then not checked but still
// kept, here 200. Code 8 is accepted, where the fault cases refuse 9.
TEST(GameFileReader, BorderSquaresAndUnitsOffTheBoardAreValid) {
    auto lines = FullGameLines("AL", {{0, 0, 3}, {18, 10, 8}, {0, 5, 1}});
    lines.at(6) = " 0 ";    // entry 1 off the board ...
    lines.at(7) = " 200 ";  // ... whatever its row says
    GameFileContents c;
    const auto failure = ReadGameFile(JoinCrLf(lines), c);
    ASSERT_FALSE(failure) << failure->description;
    EXPECT_EQ(c.saved->positions[1], (Square{0, 200}));
    EXPECT_EQ(c.saved->specialSquares.size(), 3u);
}

// Only blanks and line ends may follow the side to move for the file to count as a new game, which
// shows as an empty saved part. A single further item makes it a saved game, and one that stops
// there is refused as ending early, as in the case EndsInTheCounts.
TEST(GameFileReader, AFileEndingAfterTheTurnIsANewGame) {
    for (const std::string tail : {"", "\r\n", "   \r\n\r\n", "\t"}) {
        GameFileContents c;
        const std::string bytes =
            "BOT\r\n" + PlayerLine("A", false) + "\r\n" + PlayerLine("B", true) + "\r\n 0 " + tail;
        ASSERT_FALSE(ReadGameFile(bytes, c)) << "tail '" << tail << "'";
        EXPECT_FALSE(c.saved.has_value());
        EXPECT_EQ(c.currentSide, 0);
    }
}

// The player lines keep their trailing blanks, since their length later decides whether a flag is
// split off. The literal is broken after \xE9 because a hex escape takes in every hex digit that
// follows, and the next letter is an e.
TEST(GameFileReader, TheScenarioLineLosesItsBlanksAndNamesAreDecoded) {
    GameFileHeader h;
    ASSERT_FALSE(
        ReadHeader("   GH  \r\nRen\xE9"
                   "e\r\n\x80uro  \r\n",
                   h));
    EXPECT_EQ(h.scenarioLine, "GH");
    EXPECT_EQ(h.playerLine1, "Ren\u00E9e");
    EXPECT_EQ(h.playerLine2, "\u20ACuro  ");
}

// A line of one character must be a digit and gives the number itself; a longer one is looked up
// as a code. So "12" is an unknown code with id 0, not scenario 12, and the lower-case "gh" is
// unknown as well. The accented letter fails like "x", although it has two bytes, because
// characters are counted.
TEST(ScenarioLine, CodesNumbersAndNeither) {
    struct Case {
        const char* line;
        bool ok;
        bool isNumber;
        int id;
    };
    const Case cases[] = {
        {"GH", true, false, 7},  {"LUB", true, false, 12},    {"gh", true, false, 0},
        {"XYZ", true, false, 0}, {"12", true, false, 0},      {"7", true, true, 7},
        {"0", true, true, 0},    {"9", true, true, 9},        {"x", false, false, 0},
        {"", false, false, 0},   {"\u00E9", false, false, 0},
    };
    for (const Case& c : cases) {
        ScenarioLineMeaning m;
        const auto failure = ReadScenarioLine(c.line, m);
        EXPECT_EQ(!failure, c.ok) << "'" << c.line << "'";
        if (failure) {
            EXPECT_EQ(failure->fault, LoadFault::BadScenarioLine);
            // After a failure the meaning is not checked.
            continue;
        }
        EXPECT_EQ(m.isNumber, c.isNumber) << c.line;
        EXPECT_EQ(m.scenarioId, c.id) << c.line;
    }
}

// The length of the first line decides for both. Above 54 characters, each line is split into a
// name, which loses its trailing blanks, and a flag that counts only as an exact "True". Otherwise
// both lines are taken whole as names and the ComputerPlays flags stay as they were. The accented
// cases hold 5 + 49 and 3 + 51 characters before the flag, but one byte more, so a split by bytes
// would hit the wrong place.
TEST(PlayerLines, SplitOnlyWhenTheFirstLineIsLongerThanTheField) {
    const std::string name54(54, 'n');
    struct Case {
        const char* name;
        std::string line1, line2;
        std::string name1, name2;
        bool computer1, computer2;
    };
    const Case cases[] = {
        {"flags behind padded names", "Hazel" + std::string(49, ' ') + "True",
         "Rok" + std::string(51, ' ') + "False", "Hazel", "Rok", true, false},
        {"only an exact True counts", PlayerLine("A", false).substr(0, 54) + "true",
         PlayerLine("B", false).substr(0, 54) + "True ", "A", "B", false, false},
        {"a 54-character line is a name", name54, "Second", name54, "Second", true, true},
        {"a long second line alone splits nothing", "Short", PlayerLine("B", false), "Short",
         PlayerLine("B", false), true, true},
        {"a short second line after a long first", PlayerLine("A", true), "B  ", "A", "B", true,
         false},
        {"blanks inside a name stay", PlayerLine(" Old  Tom ", true), PlayerLine("x", false),
         " Old  Tom", "x", true, false},
        {"characters, not bytes", "\u00C9mile" + std::string(49, ' ') + "True",
         "Zo\u00EB" + std::string(51, ' ') + "False", "\u00C9mile", "Zo\u00EB", true, false},
    };
    for (const Case& c : cases) {
        GameState g;
        g.ComputerPlays = {false, true, true};  // to see that they are left alone
        ApplyPlayerLines(g, c.line1, c.line2);
        EXPECT_EQ(g.PlayerName[1], c.name1) << c.name;
        EXPECT_EQ(g.PlayerName[2], c.name2) << c.name;
        EXPECT_EQ(g.ComputerPlays[1], c.computer1) << c.name;
        EXPECT_EQ(g.ComputerPlays[2], c.computer2) << c.name;
    }
}

// Loading overwrites ClickX and ClickY with each special square in turn, so afterwards they hold
// the last triple's square, (8, 7). The triples must be applied in file order, or the square
// listed twice would end with code 4 instead of 2.
TEST(ApplySavedGame, PassesTheSpecialSquaresThroughTheClick) {
    GameFileContents c;
    ASSERT_FALSE(
        ReadGameFile(JoinCrLf(FullGameLines("HE", {{8, 7, 4}, {15, 7, 0}, {8, 7, 2}})), c));
    GameState g;
    // A value that differs from the last square's column, so that the check below proves the load
    // wrote it.
    g.ClickX = 9;
    ApplySavedGame(g, c);
    EXPECT_EQ(g.ClickX, 8);
    EXPECT_EQ(g.ClickY, 7);
    EXPECT_EQ(g.TerrainAt(8, 7), 2);  // listed twice: the last code holds
    EXPECT_EQ(g.TerrainAt(15, 7), 0);
    EXPECT_EQ(g.CurrentSide, 2);
    EXPECT_EQ(g.Units[5].X, 5);
}

}  // namespace
}  // namespace qm
