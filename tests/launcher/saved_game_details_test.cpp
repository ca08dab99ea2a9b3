/*
 * Checks what ReadSavedGameDetails tells of a game file before it is loaded. A table of cases
 * pairs the bytes of a file with the details they should give; one parameterized test writes the
 * bytes to a temporary folder, reads them back and compares. The tests after it cover a file that
 * is missing and the launcher's own list, where the details and the entries are two vectors
 * matched by index.
 */
#include "launcher/saved_game_details.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>

#include "files/game_file_samples.h"
#include "launcher/saved_games.h"
#include "launcher_fixture.h"

namespace qm {

// gtest finds this by argument-dependent lookup, so it stands in qm and not in the test namespaces
// below. It leaves savedAt out: two details that differ in that alone print the same text.
void PrintTo(const SavedGameDetails& d, std::ostream* os) {
    *os << (d.readable ? "readable" : "unreadable") << " \"" << d.problem << "\" \"" << d.scenario
        << "\" \"" << d.players << "\" \"" << d.turn << "\"";
}

namespace test {
namespace {

// An expected value that is unreadable and has an empty problem asks only for some problem text,
// whatever its wording.
struct DetailsCase {
    const char* name;
    std::string bytes;
    SavedGameDetails expected;  // savedAt is checked apart
    friend void PrintTo(const DetailsCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<DetailsCase> Cases() {
    // The fourth line tells whose turn it is: " 0 " reads as not yet begun, " 1 " as the first
    // player's turn and " 2 " as the second's.
    const std::string newGame =
        JoinCrLf({"GH", PlayerLine("Ann", false), PlayerLine("Bob", true), " 0 "});
    std::vector<std::string> twins = FullGameLines("BOT", {});
    twins[1] = PlayerLine("Sam", true);
    twins[2] = PlayerLine("Sam", false);
    std::vector<std::string> cut = FullGameLines("AL", {{15, 7, 7}});
    // The scenario and player lines are still whole, so only a reader that goes on past them
    // notices that the end is gone.
    cut.pop_back();
    return {
        {"newGame",
         newGame,
         {true,
          "",
          "Gorsehold",
          "Ann (brightpaw) against Bob (darkpaw, computer)",
          "a new game, not yet begun",
          {}}},
        {"saved",
         JoinCrLf(FullGameLines("BOT", {})),
         {true,
          "",
          "Beacon Of Tides",
          "Hazel (brightpaw) against Rook (darkpaw, computer)",
          "Rook's turn",
          {}}},
        {"namesWithoutFlags",
         JoinCrLf({"CF", "Ann", "Bob", " 1 "}),
         {true, "", "Cinderfen", "Ann (brightpaw) against Bob (darkpaw)", "Ann's turn", {}}},
        {"twoOfOneName",
         JoinCrLf(twins),
         {true,
          "",
          "Beacon Of Tides",
          "Sam (brightpaw, computer) against Sam (darkpaw)",
          "darkpaw's turn",
          {}}},
        {"unknownCode",
         JoinCrLf({"ZZT", "Ann", "Bob", " 1 "}),
         {true,
          "",
          "an unknown scenario (\"ZZT\")",
          "Ann (brightpaw) against Bob (darkpaw)",
          "Ann's turn",
          {}}},
        {"olderNumber",
         JoinCrLf({"3", "Ann", "Bob", " 2 "}),
         {true,
          "",
          "Cinderfen (older file)",
          "Ann (brightpaw) against Bob (darkpaw)",
          "Bob's turn",
          {}}},
        {"endsEarly",
         JoinCrLf({"GH", "Ann"}),
         {false, "The file ends before the second player line.", "", "", "", {}}},
        {"cutShort", JoinCrLf(cut), {false, "", "", "", "", {}}},
        {"badScenarioLine",
         JoinCrLf({"*", "Ann", "Bob", " 1 "}),
         {false,
          "Line 1: \"*\" is neither a scenario code nor a scenario number.",
          "",
          "",
          "",
          {}}},
        {"empty", "", {false, "", "", "", "", {}}},
    };
}

class SavedGameDetailsOf : public ::testing::TestWithParam<DetailsCase> {
  protected:
    // gtest builds a new fixture for each case, so no case sees another's game.qmk.
    TempFolder folder;
};

TEST_P(SavedGameDetailsOf, AFileIsReadAsALoadReadsIt) {
    const DetailsCase& c = GetParam();
    const std::string path = folder / "game.qmk";
    WriteBytes(path, c.bytes);
    SavedGameDetails details = ReadSavedGameDetails(path);
    // Even a file that can't be read has a time. It depends on when the test runs, so it is
    // checked here and cleared before the comparison with the table.
    EXPECT_TRUE(details.savedAt.has_value());
    details.savedAt.reset();
    // "endsEarly" names its problem and is compared field by field; "cutShort" leaves it empty and
    // takes the other branch.
    if (c.expected.readable || !c.expected.problem.empty()) {
        EXPECT_EQ(details, c.expected);
    } else {
        EXPECT_FALSE(details.readable);
        EXPECT_FALSE(details.problem.empty()) << "the player is told why";
    }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, SavedGameDetailsOf, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SavedGameDetails, AFileThatIsNotThereDoesNotRead) {
    TempFolder folder;
    const SavedGameDetails details = ReadSavedGameDetails(folder / "gone.qmk");
    EXPECT_FALSE(details.readable);
    EXPECT_FALSE(details.problem.empty());
    EXPECT_FALSE(details.savedAt.has_value());
}

class SavedGameList : public LauncherTest {};

// The details stand beside the entries in the list's own order; reading
// them changes no file, not even its time.
TEST_F(SavedGameList, EachEntryHasItsDetailsAndNoFileIsTouched) {
    namespace fs = std::filesystem;
    const std::string broken = JoinCrLf({"GH", PlayerLine("Ann", false)});
    const std::string good = JoinCrLf(FullGameLines("BOT", {}));
    WriteBytes(folder / "b broken.qmk", broken);
    WriteBytes(folder / "A good.QMK", good);
    // A time well in the past shows up any later write, which would move it to the present.
    const auto then = fs::file_time_type::clock::now() - std::chrono::hours(30);
    fs::last_write_time(folder / "b broken.qmk", then);
    const auto goodTime = fs::last_write_time(folder / "A good.QMK");

    Open();
    ASSERT_EQ(l.v.fileLoad.entries, (std::vector<std::string>{"A good.QMK", "b broken.qmk"}));
    ASSERT_EQ(l.v.fileLoadDetails.size(), 2u);
    EXPECT_TRUE(l.v.fileLoadDetails[0].readable);
    EXPECT_EQ(l.v.fileLoadDetails[0].scenario, "Beacon Of Tides");
    EXPECT_FALSE(l.v.fileLoadDetails[1].readable);
    // savedAt counts whole seconds of the system clock, while the file time has its own clock and
    // finer ticks, so it is converted and then cut to seconds.
    const auto thenSeconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(then).time_since_epoch());
    EXPECT_EQ(l.v.fileLoadDetails[1].savedAt, thenSeconds.count());

    // Entries are numbered from 1, so 2 is "b broken.qmk": a file that can't be read can still be
    // selected, and a refresh keeps it.
    ClickListEntry(l, "fileLoad", 2);
    RefreshFileList(l);
    EXPECT_EQ(l.v.fileLoad.selected, 2);
    EXPECT_EQ(ReadBytes(folder / "b broken.qmk"), broken);
    EXPECT_EQ(ReadBytes(folder / "A good.QMK"), good);
    EXPECT_EQ(fs::last_write_time(folder / "b broken.qmk"), then);
    EXPECT_EQ(fs::last_write_time(folder / "A good.QMK"), goodTime);

    // The broken file moves from index 0 + 1 to index 0. Details left over from before would show
    // the good file's there.
    fs::remove(folder / "A good.QMK");
    RefreshFileList(l);
    ASSERT_EQ(l.v.fileLoadDetails.size(), 1u);
    EXPECT_FALSE(l.v.fileLoadDetails[0].readable) << "the details follow the entries";
}

}  // namespace
}  // namespace test
}  // namespace qm
