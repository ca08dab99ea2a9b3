/*
 * Checks the choice between the Classic and Strong computer player: its two menu entries, the
 * setting stored for each user and the override for a single side. A press ticks one entry,
 * unticks the other and writes the setting; LoadStrengthOption goes the other way, from the store
 * to the choice that ChosenStrength reports. Strong is the answer whenever the store gives no
 * clear one.
 */
#include "board/strength_commands.h"

#include <gtest/gtest.h>

#include <tuple>

#include "board/board_input.h"
#include "files/user_settings.h"
#include "support/fake_ports.h"

namespace qm {
namespace {

class Strength : public ::testing::Test {
  protected:
    // The key is worked out anew at each call, so it follows the login set at that moment.
    std::optional<std::string> Stored() {
        return f.settings.Read("Quillmark", "Strength", StrengthUserKey(f.w));
    }
    test::FakeBoard f;
};

TEST_F(Strength, TheMenuOffersBothAndStartsOnStrong) {
    EXPECT_EQ(f.w.v.mnuStrength.caption, "Computer &Strength");
    EXPECT_EQ(f.w.v.mnuStrengthClassic.caption, "&Classic");
    EXPECT_EQ(f.w.v.mnuStrengthStrong.caption, "&Strong");
    EXPECT_FALSE(f.w.v.mnuStrengthClassic.checked);
    EXPECT_TRUE(f.w.v.mnuStrengthStrong.checked);
    EXPECT_EQ(ChosenStrength(f.w), ComputerStrength::Strong);
}

TEST_F(Strength, AChoiceIsStoredPerUserAndTicked) {
    struct Case {
        const char* entry;
        const char* stored;
        bool strong;
    };
    // The first row picks the entry that is already ticked: it must be stored and stay ticked, not
    // flip off as mnuSummary would.
    const Case cases[] = {
        {"mnuStrengthStrong", "Strong", true},
        {"mnuStrengthClassic", "Classic", false},
        {"mnuStrengthStrong", "Strong", true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(PressControl(f.w, c.entry), InputResult::Done) << c.entry;
        EXPECT_EQ(Stored(), c.stored) << c.entry;
        EXPECT_EQ(f.w.v.mnuStrengthStrong.checked, c.strong) << c.entry;
        EXPECT_EQ(f.w.v.mnuStrengthClassic.checked, !c.strong) << c.entry;
    }
}

TEST_F(Strength, IsReadBackAsStoredAndStrongOtherwise) {
    struct Case {
        std::optional<std::string> stored;
        ComputerStrength read;
    };
    // Only the exact text "Classic" gives Classic. The lower-case spelling, an empty text and a
    // foreign value such as "True" all fall back to Strong.
    const Case cases[] = {
        {std::nullopt, ComputerStrength::Strong}, {"Strong", ComputerStrength::Strong},
        {"Classic", ComputerStrength::Classic},   {"classic", ComputerStrength::Strong},
        {"", ComputerStrength::Strong},           {"True", ComputerStrength::Strong},
    };
    for (const Case& c : cases) {
        f.settings.values.clear();
        if (c.stored) {
            f.settings.Write("Quillmark", "Strength", StrengthUserKey(f.w), *c.stored);
        }
        // The tick starts out opposite to the expected result, so a load that left it alone would
        // not go unnoticed. For the "Classic" row Strong is ticked first and has to be cleared.
        f.w.v.mnuStrengthStrong.checked = !(c.read == ComputerStrength::Strong);
        LoadStrengthOption(f.w);
        EXPECT_EQ(ChosenStrength(f.w), c.read) << c.stored.value_or("(absent)");
    }
}

TEST_F(Strength, EveryUserHasAKeyOfHisOwn) {
    f.platform.login = "ab";
    // The same key as every other setting of the user.
    EXPECT_EQ(StrengthUserKey(f.w), UserKeyOf("ab"));
    PressControl(f.w, "mnuStrengthClassic");
    f.platform.login = "cd";
    // Nothing is stored for "cd", so loading must go back to Strong and not keep the Classic that
    // "ab" has just chosen.
    LoadStrengthOption(f.w);
    EXPECT_EQ(ChosenStrength(f.w), ComputerStrength::Strong) << "another user's setting";
    f.platform.login = "";
    EXPECT_EQ(StrengthUserKey(f.w), "");
}

TEST_F(Strength, HoldsForThisRunWhenItCannotBeStored) {
    f.settings.failWrites = true;
    ASSERT_EQ(PressControl(f.w, "mnuStrengthClassic"), InputResult::Done);
    // A refused write does not undo the choice, in contrast to Display Summary, which stays as it
    // was. The message tells the person how long it holds.
    EXPECT_EQ(ChosenStrength(f.w), ComputerStrength::Classic);
    EXPECT_EQ(Stored(), std::nullopt);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text,
              "The Computer Strength setting could not be stored in your settings. It holds until "
              "Quillmark ends.");
}

TEST_F(Strength, TheEntriesAreRefusedWhileTheOptionsMenuIs) {
    // Disabling the parent menu alone must be enough to refuse its entries.
    f.w.v.mnuOptions.enabled = false;
    EXPECT_EQ(PressControl(f.w, "mnuStrengthClassic"), InputResult::Refused);
    EXPECT_EQ(ChosenStrength(f.w), ComputerStrength::Strong);
}

TEST_F(Strength, ASideSetOnItsOwnOverridesTheMenu) {
    // The array is indexed by side number. Side 1 has no value of its own and so follows the menu,
    // which starts on Strong.
    f.w.strong.sideStrength[2] = ComputerStrength::Classic;
    EXPECT_EQ(StrengthOfSide(f.w, 1), ComputerStrength::Strong);
    EXPECT_EQ(StrengthOfSide(f.w, 2), ComputerStrength::Classic);
}

}  // namespace
}  // namespace qm
