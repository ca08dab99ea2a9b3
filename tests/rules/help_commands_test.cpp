/*
 * Checks which help page a menu command opens and how the item page name depends on the scenario.
 * Commands go through PressControl on a fake board, whose help port records the pages instead of
 * showing them. The page name is also tested directly, for ids with and without a scenario code.
 */
#include "rules/help_commands.h"

#include <gtest/gtest.h>

#include "board/board_input.h"
#include "support/fake_ports.h"

namespace qm {
namespace {

using test::FakeBoard;

struct HelpCase {
    const char* control;
    std::uint8_t scenario;
    const char* page;
};

// GoogleTest finds this by argument lookup when it prints a failing case. The cast keeps the
// scenario from being streamed as a character.
void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.control << " in scenario " << int{c.scenario};
}

class HelpCommand : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpCommand, OpensItsPage) {
    const HelpCase& c = GetParam();
    FakeBoard b;
    b.SetUpScenario(c.scenario);
    ASSERT_EQ(PressControl(b.w, c.control), InputResult::Done);
    EXPECT_EQ(b.help.pages, std::vector<std::string>{c.page});
    EXPECT_TRUE(b.dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Menus, HelpCommand,
                         ::testing::Values(HelpCase{"mnuHelp", 3, ""},
                                           HelpCase{"mnuGetStarted", 3, "GettingStarted.htm"},
                                           HelpCase{"mnuSummaryTerrain", 3, "Terrain Info.htm"},
                                           HelpCase{"mnuItemDetails", 1, "ALdetails.htm"},
                                           HelpCase{"mnuItemDetails", 12, "LUBdetails.htm"},
                                           HelpCase{"mnuItemDetails", 0, "details.htm"}),
                         [](const auto& info) {
                             // Test names must be unique, and the scenario number tells the
                             // mnuItemDetails cases apart, as in mnuItemDetails12.
                             return std::string(info.param.control) +
                                    std::to_string(info.param.scenario);
                         });

TEST(ItemDetailsPage, IsTheScenarioCodeBeforeDetails) {
    // Ids 0, 13 and 255 have no code and fall back to the plain page.
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0, "details.htm"},    {1, "ALdetails.htm"},   {2, "BOTdetails.htm"}, {7, "GHdetails.htm"},
        {9, "IOJdetails.htm"}, {12, "LUBdetails.htm"}, {13, "details.htm"},   {255, "details.htm"},
    };
    for (const auto& [id, page] : cases) {
        EXPECT_EQ(ItemDetailsPage(id), page) << "scenario " << int{id};
    }
}

TEST(HelpMenu, DisabledHelpMenuOpensNothing) {
    FakeBoard b;
    // Disabling the parent menu is enough to refuse the item inside it.
    b.w.v.Help.enabled = false;
    EXPECT_EQ(PressControl(b.w, "mnuHelp"), InputResult::Refused);
    EXPECT_TRUE(b.help.pages.empty());
}

}  // namespace
}  // namespace qm
