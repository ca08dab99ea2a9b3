/*
 * Checks the generated help pages against the scenario data they describe, then the command that
 * writes them to disk. The expected text is built by running the scenario set-up itself and
 * formatting its units as table rows, so no unit numbers are repeated here. The helpers that word
 * an ability and escape markup are used for that expected text and are also tested alone with
 * fixed strings. The command tests compare files byte for byte with the pages in memory.
 */
#include "cli/item_details_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/commands.h"
#include "core/board_view.h"
#include "scenarios/scenario_catalogue.h"

namespace qm::cli {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ItemDetailsPages, OnePagePerScenarioAndTheOverview) {
    const auto pages = ItemDetailsPages();
    // The page of scenario id is at index id - 1 and the overview comes last; the loops and the
    // parameterised test below rely on that order.
    ASSERT_EQ(pages.size(), 13u);
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        EXPECT_EQ(pages.at(id - 1u).fileName, std::string(FindScenario(id)->code) + "details.htm");
    }
    EXPECT_EQ(pages.back().fileName, "details.htm");
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        EXPECT_TRUE(Contains(pages.back().html, "href=\"" + pages.at(id - 1u).fileName + "\""));
    }
}

class ScenarioPage : public ::testing::TestWithParam<int> {};

// Every piece of the set-up appears with its code and numbers, so the page
// follows the scenario data.
TEST_P(ScenarioPage, ListsEveryPieceOfTheSetUp) {
    const auto id = static_cast<std::uint8_t>(GetParam());
    const std::string html = ItemDetailsPages().at(id - 1u).html;
    GameState g;
    BoardView v;
    InitTerrainRules(g.TerrainRules);
    SetUpScenario(g, v, id);
    EXPECT_TRUE(Contains(html, HtmlEscape(FindScenario(id)->title)));
    for (int e = 1; e <= kRosterSize; ++e) {
        const UnitRecord& u = g.Units.at(static_cast<std::size_t>(e));
        // Codes are padded with blanks on the right, so "A  " becomes "A". For a code of blanks
        // alone find_last_not_of gives npos, npos + 1 wraps to 0, and the result is empty.
        std::string code = u.Code.substr(0, u.Code.find_last_not_of(' ') + 1);
        std::ostringstream row;
        // The int{} makes the stream write digits, where a byte-sized number would go out as a
        // character.
        row << "<td>" << HtmlEscape(u.Name) << "</td><td><code>" << HtmlEscape(code)
            << "</code></td><td>" << int{u.Mobility} << "</td><td>" << int{u.Attack} << "</td><td>"
            << int{u.Defense} << "</td>";
        EXPECT_TRUE(Contains(html, row.str())) << "entry " << e << ": " << row.str();
        if (u.Special1 != 0) {
            EXPECT_TRUE(Contains(html, HtmlEscape(AbilityInWords(u.Special1)))) << "entry " << e;
        }
    }
    // Compares two truths, so the name has to be missing when the scenario has no fortress
    // squares, just as it has to be there when it has some. The abbey is checked the same way.
    EXPECT_EQ(Contains(html, "<b>" + HtmlEscape(g.FortressName) + "</b>"),
              !FindScenario(id)->fortressSquares.empty());
    EXPECT_EQ(Contains(html, "the abbey, on"), !FindScenario(id)->abbeySquares.empty());
}

// Range leaves out its end, hence the + 1 to reach the last scenario.
INSTANTIATE_TEST_SUITE_P(All, ScenarioPage, ::testing::Range(1, kScenarioCount + 1));

TEST(AbilityInWords, TellsTheMoveRuleOfEachCode) {
    // 812 changes nothing although it differs from 811 in the last digit alone, so the whole code
    // has to be looked at. A code without effect still gets words; 0 gives none.
    const std::pair<std::int16_t, const char*> cases[] = {
        {811, "every step costs 1, except a step into the fortress"},
        {841, "every step costs 4"},
        {961, "Mountain costs 2 and a step into Forest costs 1"},
        {931, "Mountain or Forest costs 3"},
        {602, "changes nothing"},
        {812, "changes nothing"},
    };
    for (const auto& [code, words] : cases) {
        EXPECT_TRUE(Contains(AbilityInWords(code), words)) << code << ": " << AbilityInWords(code);
    }
    EXPECT_EQ(AbilityInWords(0), "");
}

TEST(HtmlEscape, EscapesMarkupAndKeepsTheRest) {
    // Escaping in separate passes has to take & first, or the & of a fresh &lt; would be escaped
    // again.
    EXPECT_EQ(HtmlEscape("Tarrow's <Tribe> & \"Co\""),
              "Tarrow's &lt;Tribe&gt; &amp; &quot;Co&quot;");
}

class HelpPagesCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name keeps the tests apart. The same seed gives the same folder in a later
        // run, so leftovers are removed first; the folder is not created, which leaves that to the
        // command.
        folder =
            std::filesystem::temp_directory_path() /
            ("qm-help-pages-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    int Run(const Args& args) { return RunCli(args, out, err); }
    std::filesystem::path folder;
    std::ostringstream out, err;
};

TEST_F(HelpPagesCommand, WritesEveryPageIntoANewFolder) {
    ASSERT_EQ(Run({"help-pages", (folder / "deep").string()}), kSuccess) << err.str();
    for (const HelpPage& page : ItemDetailsPages()) {
        std::ifstream file(folder / "deep" / page.fileName, std::ios::binary);
        std::stringstream written;
        written << file.rdbuf();
        EXPECT_EQ(written.str(), page.html) << page.fileName;
    }
}

TEST_F(HelpPagesCommand, BadUsageAndUnwritableFolder) {
    EXPECT_EQ(Run({"help-pages"}), kUsage);
    EXPECT_EQ(Run({"help-pages", "a", "b"}), kUsage);
    std::filesystem::create_directories(folder);
    // A folder cannot be made below a plain file, whatever rights the user has, so this fails
    // everywhere. The unnamed stream closes the file at the end of the statement, before the
    // command runs.
    std::ofstream(folder / "plain-file") << "x";
    EXPECT_EQ(Run({"help-pages", (folder / "plain-file" / "sub").string()}), kFailed);
    EXPECT_TRUE(Contains(err.str(), "plain-file"));
}

}  // namespace
}  // namespace qm::cli
