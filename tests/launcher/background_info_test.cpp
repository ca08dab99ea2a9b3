/*
 * Checks the prose that names the scenarios, the program text built around it, and the launcher
 * button that swaps the saved-games controls for that text and back. The launcher tests send input
 * to the launcher held by LauncherTest and then read its controls in `l.v` and its state in `l.s`.
 * The toggle test presses one button twice, because the second press undoes the first. The last
 * test needs no launcher and reads the scenario texts directly.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <set>

#include "launcher/background_info.h"
#include "launcher/list_names.h"
#include "launcher_fixture.h"
#include "scenarios/scenario_texts.h"

namespace qm::test {
namespace {

// Both expected lists end in a blank, because ListNames leaves one after the last title.
constexpr const char* kUnquoted =
    "Ashen Lantern, Beacon Of Tides, Cinderfen, Dawn Of Spears, Elder Thornwood, Fenlight, "
    "Gorsehold, Hollow Exile, Isle Of Jewels, Juniper Crag, Kestrel Night, and Lark Unbound ";
constexpr const char* kQuoted =
    "\"Ashen Lantern\", \"Beacon Of Tides\", \"Cinderfen\", \"Dawn Of Spears\", "
    "\"Elder Thornwood\", \"Fenlight\", \"Gorsehold\", \"Hollow Exile\", \"Isle Of Jewels\", "
    "\"Juniper Crag\", \"Kestrel Night\", and \"Lark Unbound\" ";

struct ListNamesCase {
    bool quoted;
    const char* before;
    std::string expected;
};

// GoogleTest finds this overload by the type of its argument and uses it to describe the parameter
// in its output instead of dumping the bytes.
void PrintTo(const ListNamesCase& c, std::ostream* os) {
    *os << (c.quoted ? "quoted" : "unquoted") << " after \"" << c.before << "\"";
}

class ListNamesProse : public ::testing::TestWithParam<ListNamesCase> {};

// ListNames appends to the string it is given, so the third case must still begin with "We play ".
TEST_P(ListNamesProse, AppendsTheTwelveTitles) {
    std::string text = GetParam().before;
    ListNames(GetParam().quoted, text);
    EXPECT_EQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, ListNamesProse,
    ::testing::Values(ListNamesCase{false, "", kUnquoted}, ListNamesCase{true, "", kQuoted},
                      ListNamesCase{false, "We play ", std::string("We play ") + kUnquoted}));

using Background = LauncherTest;

// The title list has no blank after "Lark Unbound" here, unlike the output of ListNames, so the
// closing text follows the last title directly.
TEST_F(Background, TheProgramTextIsBuiltInItsOrder) {
    Open();
    PressLauncherButton(l, "cmdBackGround");
    const ProgramBackgroundTexts& t = ProgramBackground();
    const std::string expected =
        std::string(t.beginning) + "\nCurrently, this program simulates " +
        "Ashen Lantern, Beacon Of Tides, Cinderfen, Dawn Of Spears, Elder Thornwood, Fenlight, "
        "Gorsehold, Hollow Exile, Isle Of Jewels, Juniper Crag, Kestrel Night, and Lark "
        "Unbound" +
        t.closing + "\n" + t.signature + "\n" + t.roles;
    EXPECT_EQ(l.v.txtBackGround.caption, expected);
    // The comparison above takes the closing from the same source as the program, so it can't tell
    // how that text begins. This pins the full stop and the two blanks.
    EXPECT_NE(l.v.txtBackGround.caption.find("Lark Unbound.  "), std::string::npos);
}

class BackgroundToggle : public LauncherTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BackgroundToggle, PutsTheSavedGamesAsideAndBringsThemBack) {
    const bool newEnabled = GetParam();
    folder.Touch("Siege.qmk");
    Open();
    // Three blanks leave New disabled, so the two parameter values cover both states the button
    // has to restore.
    TypeNameText(l, newEnabled ? "Raid" : "   ");
    ClickListEntry(l, "fileLoad", 1);
    ASSERT_TRUE(l.v.cmdLoad.enabled);

    ASSERT_EQ(PressLauncherButton(l, "cmdBackGround"), FormInput::Done);
    // The state of New is kept aside on the way in, because New itself is disabled while the
    // background shows.
    EXPECT_EQ(l.s.SavedNewEnabled, newEnabled);
    EXPECT_FALSE(l.v.txtLocation.visible);
    EXPECT_FALSE(l.v.cmdBrowse.visible);
    EXPECT_FALSE(l.v.fileLoad.visible);
    EXPECT_TRUE(l.v.lblYouAre.visible);
    EXPECT_TRUE(l.v.txtBackGround.visible);
    EXPECT_EQ(l.v.cmdBackGround.caption, "Leave Background &Information");
    EXPECT_FALSE(l.v.txtNewFilePath.enabled);
    EXPECT_FALSE(l.v.cmdNew.enabled);
    EXPECT_FALSE(l.v.cmdLoad.enabled);
    EXPECT_FALSE(l.v.cmdDelete.enabled);
    EXPECT_EQ(l.v.lblInstructions.caption, "Read about how this program began.");
    EXPECT_EQ(TypeNameText(l, "x"), FormInput::Refused);
    EXPECT_EQ(PressDefaultButton(l), FormInput::Refused);

    ASSERT_EQ(PressLauncherButton(l, "cmdBackGround"), FormInput::Done);
    EXPECT_TRUE(l.v.txtLocation.visible);
    EXPECT_TRUE(l.v.cmdBrowse.visible);
    EXPECT_TRUE(l.v.fileLoad.visible);
    EXPECT_FALSE(l.v.txtBackGround.visible);
    EXPECT_TRUE(l.v.txtNewFilePath.enabled);
    EXPECT_EQ(l.v.cmdBackGround.caption, "Quillmark Background &Information");
    EXPECT_EQ(l.v.lblInstructions.caption,
              "&Type in the name for a new game or select one that already exists.");
    // New returns to its saved state, but Load and Delete stay off even though a game was selected
    // before.
    EXPECT_EQ(l.v.cmdNew.enabled, newEnabled);
    EXPECT_FALSE(l.v.cmdLoad.enabled);
    EXPECT_FALSE(l.v.cmdDelete.enabled);
    EXPECT_EQ(l.v.focus, "txtNewFilePath");
    EXPECT_EQ(l.v.defaultButton, "cmdNew");

    // Clicking the same entry turns Load on again, so the list still holds the game after being
    // hidden.
    ClickListEntry(l, "fileLoad", 1);
    EXPECT_TRUE(l.v.cmdLoad.enabled);
}

INSTANTIATE_TEST_SUITE_P(Launcher, BackgroundToggle, ::testing::Bool());

TEST(ScenarioBackgrounds, EveryScenarioSetsItsOwnScene) {
    std::set<std::string> seen;
    for (std::uint8_t id = 1; id <= 12; ++id) {
        const std::string text = TextsOfScenario(id).background;
        EXPECT_GE(text.size(), 100u) << "scenario " << int{id};
        EXPECT_LE(text.size(), 300u) << "scenario " << int{id};
        // insert gives false for a text already in the set, so a scenario that repeats an earlier
        // background fails here.
        EXPECT_TRUE(seen.insert(text).second) << "scenario " << int{id};
    }
}

}  // namespace
}  // namespace qm::test
