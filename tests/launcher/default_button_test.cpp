/*
 * Checks which button Enter presses as the focus moves through the launcher, and which controls
 * can take the focus at all. The tests open the launcher, move the focus directly or through a
 * click, a check box or a folder change, and then read `l.v.focus` and `l.v.defaultButton`. An
 * empty default button means that Enter is refused.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>

#include "launcher_fixture.h"

namespace qm::test {
namespace {

struct FocusCase {
    const char* focus;
    const char* defaultButton;
};

void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.focus;
}

class DefaultButton : public LauncherTest, public ::testing::WithParamInterface<FocusCase> {
  protected:
    // The saved game is made before the launcher opens, so the list holds it from the start.
    void SetUp() override {
        folder.Touch("Siege.qmk");
        Open();
    }
};

// From the name field (New is the default) to another control.
TEST_P(DefaultButton, FollowsTheFocusFromTheNameField) {
    ASSERT_EQ(l.v.focus, "txtNewFilePath");
    ASSERT_EQ(l.v.defaultButton, "cmdNew");
    ASSERT_EQ(FocusLauncherControl(l, GetParam().focus), FormInput::Done);
    EXPECT_EQ(l.v.defaultButton, GetParam().defaultButton);
}

INSTANTIATE_TEST_SUITE_P(Launcher, DefaultButton,
                         ::testing::Values(FocusCase{"txtNewFilePath", "cmdNew"},
                                           FocusCase{"fileLoad", "cmdLoad"},
                                           FocusCase{"cmdExit", ""}, FocusCase{"txtLocation", ""}));

using DefaultButtons = LauncherTest;

TEST_F(DefaultButtons, LoadStaysDefaultOnlyWhileTheListHasTheFocus) {
    folder.Touch("Siege.qmk");
    Open();
    ClickListEntry(l, "fileLoad", 1);
    EXPECT_EQ(l.v.defaultButton, "cmdLoad");
    FocusLauncherControl(l, "txtNewFilePath");
    EXPECT_EQ(l.v.defaultButton, "cmdNew");
    FocusLauncherControl(l, "fileLoad");
    FocusLauncherControl(l, "cmdBrowse");
    EXPECT_EQ(l.v.defaultButton, "");
    EXPECT_EQ(PressDefaultButton(l), FormInput::Refused);
}

TEST_F(DefaultButtons, TheComputerBoxMakesNewTheDefault) {
    Open();
    Enter("Raid");
    ClickListEntry(l, "lstScenarios", 1);
    PressLauncherButton(l, "cmdNew");
    FocusLauncherControl(l, "cmdExit");
    EXPECT_EQ(l.v.defaultButton, "");
    SetComputerBox(l, true);
    EXPECT_EQ(l.v.defaultButton, "cmdNew");
    // The same move to Exit cleared the default a moment ago, but once the box has been set New
    // keeps it.
    FocusLauncherControl(l, "cmdExit");
    EXPECT_EQ(l.v.defaultButton, "cmdNew");
}

TEST_F(DefaultButtons, HiddenAndDisabledControlsTakeNoFocus) {
    Open();
    EXPECT_EQ(FocusLauncherControl(l, "lstScenarios"), FormInput::Refused);
    EXPECT_EQ(FocusLauncherControl(l, "cmdLoad"), FormInput::Refused);
    EXPECT_EQ(FocusLauncherControl(l, "lblInstructions"), FormInput::Refused);
    // A name that matches no control gives Unknown, which sets a misspelt name apart from a
    // control that can't take the focus now.
    EXPECT_EQ(FocusLauncherControl(l, "noSuchControl"), FormInput::Unknown);
    EXPECT_EQ(l.v.focus, "txtNewFilePath");
}

TEST_F(DefaultButtons, FocusOnAControlThatIsDisabledMovesOnInTabOrder) {
    folder.Touch("Siege.qmk");
    Open();
    ClickListEntry(l, "fileLoad", 1);
    ASSERT_EQ(FocusLauncherControl(l, "cmdLoad"), FormInput::Done);
    // The file goes away behind the launcher's back, and FolderChanged then makes it look again.
    // Load loses its game and is disabled while it has the focus.
    std::filesystem::remove(folder / "Siege.qmk");
    FolderChanged(l);
    EXPECT_FALSE(l.v.cmdLoad.enabled);
    EXPECT_EQ(l.v.focus, "txtLocation");  // cmdDelete, next in line, is disabled too
}

}  // namespace
}  // namespace qm::test
