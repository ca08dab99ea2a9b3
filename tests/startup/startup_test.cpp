/*
 * Checks the startup form from reading the display to handing over to the launcher. A test sets up
 * the fake display, calls Form_Load and, where the form prompts, presses a button by its control
 * name. The fakes record the modes tried and stored, the messages, the help pages, the restarts
 * and the windows opened, and the tests compare those records. The display has to be set up before
 * Form_Load, since the decision to go on, prompt or end is made there.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "startup/change_resolution.h"
#include "startup/command_check.h"
#include "startup/startup_form.h"
#include "startup/startup_input.h"
#include "support/fake_display.h"
#include "support/fake_ports.h"
#include "support/fake_window_host.h"

namespace qm::test {
namespace {

class StartupTest : public ::testing::Test {
  protected:
    // Runs after all members are built, so the addresses given to the form already point to
    // complete fakes.
    StartupTest() { f.ports = {&display, &dialogs, &help, &host}; }

    void Display(int width, int height, std::vector<DisplayMode> modes) {
        display.width = width;
        display.height = height;
        display.modes = std::move(modes);
    }

    FakeDisplay display;
    FakeDialogs dialogs;
    FakeHelp help;
    FakeWindowHost host;
    StartupForm f;
};

// GoesOn: the current size is already enough. Prompts: it is too small, but the listed modes reach
// 1024 in width and 768 in height. Ends: they do not, so the program stops after a message.
enum class Outcome { GoesOn, Prompts, Ends };

struct ScreenCase {
    const char* name;
    int width, height;
    std::vector<DisplayMode> modes;
    Outcome outcome;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// StartupTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class Screen : public StartupTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(Screen, DecidesBetweenGoingOnPromptingAndEnding) {
    const ScreenCase& c = GetParam();
    Display(c.width, c.height, c.modes);
    Form_Load(f);
    switch (c.outcome) {
        case Outcome::GoesOn:
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_FALSE(f.v.shown);
            EXPECT_TRUE(f.closed);
            EXPECT_EQ(host.launchers, 1);
            break;
        case Outcome::Prompts:
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_TRUE(f.v.shown);
            EXPECT_FALSE(f.closed);
            EXPECT_EQ(host.launchers, 0);
            EXPECT_EQ(f.v.lblPrompt.caption, "Would you like to set the resolution to 1024x768?");
            break;
        case Outcome::Ends:
            // Fatal, because the lines below read messages[0].
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].text, "Your computer does not support 1024x768");
            EXPECT_EQ(dialogs.messages[0].title, "Quillmark");
            EXPECT_EQ(dialogs.messages[0].buttons, Buttons::OK);
            EXPECT_EQ(dialogs.messages[0].icon, Icon::None);
            EXPECT_EQ(host.ended, 1);
            EXPECT_EQ(host.launchers, 0);
            EXPECT_FALSE(f.v.shown);
            break;
    }
    // Whatever the outcome, loading the form does not try a new mode. That waits for the Yes
    // button.
    EXPECT_TRUE(display.tried.empty());
    EXPECT_TRUE(host.boards.empty());
}

const std::vector<DisplayMode> kUsualModes = {{1920, 1080}, {1280, 1024}, {1024, 768}, {800, 600}};

// Width and height are judged separately. In widest_and_tallest_apart the modes 1280x720 and
// 800x800 give the maxima 1280 and 800, so the form prompts although neither mode is 1024x768 or
// larger in both directions. In not_tall_enough_anywhere the greatest height is 720, below 768, so
// the program ends. The mode list does not matter when the current size is enough, as
// large_without_modes shows, and an unknown size of 0x0 counts as too small.
INSTANTIATE_TEST_SUITE_P(
    Startup, Screen,
    ::testing::Values(
        ScreenCase{"exactly_1024x768", 1024, 768, {{1024, 768}}, Outcome::GoesOn},
        ScreenCase{"large", 1920, 1080, kUsualModes, Outcome::GoesOn},
        ScreenCase{"large_without_modes", 1280, 1024, {}, Outcome::GoesOn},
        ScreenCase{"wide_but_short", 1280, 720, {{1280, 720}, {1024, 768}}, Outcome::Prompts},
        ScreenCase{"one_pixel_narrow", 1023, 768, kUsualModes, Outcome::Prompts},
        ScreenCase{"one_pixel_short", 1024, 767, kUsualModes, Outcome::Prompts},
        ScreenCase{
            "widest_and_tallest_apart", 800, 600, {{1280, 720}, {800, 800}}, Outcome::Prompts},
        ScreenCase{"size_unknown", 0, 0, kUsualModes, Outcome::Prompts},
        ScreenCase{"too_small", 800, 600, {{800, 600}}, Outcome::Ends},
        ScreenCase{"not_tall_enough_anywhere", 800, 600, {{1280, 720}, {800, 600}}, Outcome::Ends},
        ScreenCase{"no_modes_and_small", 800, 600, {}, Outcome::Ends}),
    [](const auto& info) { return std::string(info.param.name); });

using Startup = StartupTest;

TEST_F(Startup, ListsEveryModeInTheSystemsOrder) {
    Display(1920, 1080, kUsualModes);
    EnumerateModes(f);
    EXPECT_EQ(f.ModeCount, 4);
    EXPECT_EQ(f.Modes, kUsualModes);
    EXPECT_EQ(MaxHRes(f), 1920);
    EXPECT_EQ(MaxVRes(f), 1080);
    EXPECT_EQ(CurrentHRes(f), 1920);
    EXPECT_EQ(CurrentVRes(f), 1080);
}

TEST_F(Startup, WithoutModesTheLargestSizesAreZero) {
    EnumerateModes(f);
    EXPECT_EQ(f.ModeCount, 0);
    EXPECT_EQ(MaxHRes(f), 0);
    EXPECT_EQ(MaxVRes(f), 0);
}

// The fake keeps supplying modes here, so only the form's own limit of 65535, the largest unsigned
// 16-bit value, stops the loop.
TEST_F(Startup, ADisplayThatNeverRunsOutOfModesStillEndsTheListing) {
    display.endless = true;
    EnumerateModes(f);
    EXPECT_EQ(f.ModeCount, 65535);
    EXPECT_EQ(f.Modes.size(), 65535u);
}

// The second call must start from an empty list: four modes listed twice are still four, not
// eight.
TEST_F(Startup, ListingTwiceDoesNotDoubleTheModes) {
    Display(800, 600, kUsualModes);
    EnumerateModes(f);
    EnumerateModes(f);
    EXPECT_EQ(f.ModeCount, 4);
}

// The request copies the first listed mode and replaces its size: 1280x720 becomes 1024x768, while
// 24 bits, 60 Hz and handle 77 stay. The second mode already has the wanted size, but its 16, 75
// and 78 must not appear. The fields value names only width and height as the members to apply.
TEST_F(Startup, TheRequestIsModeZeroWithOnlyTheSizeSet) {
    DisplayMode first{1280, 720, 24, 60, 77, 0};
    Display(1280, 720, {first, {1024, 768, 16, 75, 78, 0}});
    Form_Load(f);
    EXPECT_EQ(f.ChangeTemplate, first);
    const DisplayMode request = ResolutionRequest(f);
    EXPECT_EQ(request.width, 1024);
    EXPECT_EQ(request.height, 768);
    EXPECT_EQ(request.bitsPerPixel, 24);
    EXPECT_EQ(request.refreshHz, 60);
    EXPECT_EQ(request.platformHandle, 77u);
    EXPECT_EQ(request.fields, DisplayMode::kWidth | DisplayMode::kHeight);
}

struct ChangeCase {
    const char* name;
    ModeChange answer;
    bool storeWorks;
    std::vector<Answer> answers;  // to the questions asked
    std::vector<std::string> texts;
    // Counts the attempts to store the mode, not the successes: restart_not_stored expects 1
    // although the store fails.
    int stored;
    int restarts;
    bool manualHelp;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class Change : public StartupTest, public ::testing::WithParamInterface<ChangeCase> {};

// Follows the Yes button to its end. The screen is 1280x720, too short by 48 lines, so Form_Load
// shows the form and the button is accepted. Whatever the display answers, the mode is tried
// exactly once and the launcher opens, so a failed change does not keep the player out.
TEST_P(Change, ReportsTheOutcomeAndGoesOn) {
    const ChangeCase& c = GetParam();
    Display(1280, 720, kUsualModes);
    display.changeAnswer = c.answer;
    display.storeWorks = c.storeWorks;
    dialogs.answers.assign(c.answers.begin(), c.answers.end());
    Form_Load(f);
    ASSERT_EQ(PressStartupButton(f, "cmdYes"), FormInput::Done);

    ASSERT_EQ(display.tried.size(), 1u);
    // The request is built again from the form after the change, so this also needs the template
    // mode to be left as it was.
    EXPECT_EQ(display.tried[0], ResolutionRequest(f));
    EXPECT_EQ(dialogs.MessageTexts(), c.texts);
    EXPECT_EQ(static_cast<int>(display.stored.size()), c.stored);
    EXPECT_EQ(display.restarts, c.restarts);
    // The help page is expected only when the change could not be made or stored, after the
    // message that offers the instructions.
    EXPECT_EQ(help.pages, c.manualHelp ? std::vector<std::string>{"Troubleshooting.htm#ManualFix"}
                                       : std::vector<std::string>{});
    EXPECT_EQ(host.launchers, 1);
    EXPECT_TRUE(f.closed);
    EXPECT_FALSE(f.v.shown);
}

// Both texts are compared as a whole with the recorded messages, line breaks included, so a change
// of wording in the program has to be repeated here.
const char* kRestartText =
    "You must restart your computer to apply these changes.\n\nDo you want to restart now?";
const char* kManualText =
    "Please manualy change your resolution to 1024x768.\n"
    "The program was unable to change it.\n"
    "Click OK to view instructions on how to change the settings manually.";

// When a restart is needed the mode is stored first, and the question comes only if that worked:
// Yes gives one restart, No gives none. If storing fails, the player gets the same text and help
// page as for a failed change. A mode that changed at once is stored too, while a failed one is
// not.
INSTANTIATE_TEST_SUITE_P(
    Startup, Change,
    ::testing::Values(
        ChangeCase{
            "changed", ModeChange::Changed, true, {}, {"Screen resolution changed"}, 1, 0, false},
        ChangeCase{"restart_yes",
                   ModeChange::RestartNeeded,
                   true,
                   {Answer::Yes},
                   {kRestartText},
                   1,
                   1,
                   false},
        ChangeCase{"restart_no",
                   ModeChange::RestartNeeded,
                   true,
                   {Answer::No},
                   {kRestartText},
                   1,
                   0,
                   false},
        ChangeCase{
            "restart_not_stored", ModeChange::RestartNeeded, false, {}, {kManualText}, 1, 0, true},
        ChangeCase{"failed", ModeChange::Failed, true, {}, {kManualText}, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls ChangeResolution three times on one form with a different display answer each time, so
// messages 0, 1 and 2 belong to the changed, restart and failed outcomes in that order.
TEST_F(Startup, TheMessagesCarryTheirTitlesIconsAndButtons) {
    Display(1280, 720, kUsualModes);
    Form_Load(f);
    ChangeResolution(f);
    display.changeAnswer = ModeChange::RestartNeeded;
    // Only the second call asks a question, so one answer is enough.
    dialogs.answers = {Answer::No};
    ChangeResolution(f);
    display.changeAnswer = ModeChange::Failed;
    ChangeResolution(f);
    ASSERT_EQ(dialogs.messages.size(), 3u);

    EXPECT_EQ(dialogs.messages[0].title, "Resolution Changed");
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
    EXPECT_EQ(dialogs.messages[0].buttons, Buttons::OK);
    EXPECT_EQ(dialogs.messages[1].title, "Screen Resolution");
    EXPECT_EQ(dialogs.messages[1].buttons, Buttons::YesNo);
    EXPECT_TRUE(dialogs.messages[1].topmost);
    EXPECT_EQ(dialogs.messages[2].title, "Quillmark");
    EXPECT_EQ(dialogs.messages[2].icon, Icon::None);
    EXPECT_EQ(dialogs.messages[2].buttons, Buttons::OK);
}

TEST_F(Startup, NoGoesOnAtTheSmallerSize) {
    Display(1280, 720, kUsualModes);
    Form_Load(f);
    ASSERT_EQ(PressStartupButton(f, "cmdNo"), FormInput::Done);
    EXPECT_TRUE(display.tried.empty());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(host.launchers, 1);
    // No has closed the form, so a later press is turned away as Closed and cannot start a change.
    EXPECT_EQ(PressStartupButton(f, "cmdYes"), FormInput::Closed);
}

TEST_F(Startup, HelpOpensTheManualFixPageAndTheFormStays) {
    Display(1280, 720, kUsualModes);
    Form_Load(f);
    ASSERT_EQ(PressStartupButton(f, "cmdHelp"), FormInput::Done);
    EXPECT_EQ(help.pages, std::vector<std::string>{"Troubleshooting.htm#ManualFix"});
    EXPECT_TRUE(f.v.shown);
    EXPECT_FALSE(f.closed);
    EXPECT_EQ(host.launchers, 0);
    // Help must not use up the prompt: the player can still answer afterwards, and only that
    // answer opens the launcher.
    ASSERT_EQ(PressStartupButton(f, "cmdNo"), FormInput::Done);
    EXPECT_EQ(host.launchers, 1);
}

// Covers the three ways a press is turned away. Before the form is shown a real button is Refused,
// and a name that is no button is Unknown. At 1280x1024 Form_Load goes straight on and closes the
// form, so the same button then gives Closed.
TEST_F(Startup, TheButtonsWorkOnlyWhileTheFormIsShown) {
    Display(1280, 1024, kUsualModes);
    EXPECT_EQ(PressStartupButton(f, "cmdYes"), FormInput::Refused);
    EXPECT_EQ(PressStartupButton(f, "cmdMaybe"), FormInput::Unknown);
    Form_Load(f);
    EXPECT_EQ(PressStartupButton(f, "cmdYes"), FormInput::Closed);
    EXPECT_TRUE(display.tried.empty());
}

// Closing the window is not the same as No: the program ends, and neither the launcher nor a board
// opens.
TEST_F(Startup, TheCloseBoxEndsTheProgram) {
    Display(1280, 720, kUsualModes);
    Form_Load(f);
    ASSERT_EQ(CloseStartupWindow(f), FormInput::Done);
    EXPECT_EQ(host.ended, 1);
    EXPECT_EQ(host.launchers, 0);
    EXPECT_TRUE(host.boards.empty());
}

// Form_Load is not called, so these are the values a new StartupForm starts with.
TEST_F(Startup, TheFormReadsAsItShould) {
    EXPECT_EQ(f.v.caption, "");
    EXPECT_EQ(f.v.lblPrompt.caption, "Would you like to set the resolution to 1024x768?");
    // The ampersand marks the letter after it as the access key, so it is part of the caption.
    EXPECT_EQ(f.v.cmdYes.caption, "&Yes");
    EXPECT_EQ(f.v.cmdNo.caption, "&No");
    EXPECT_EQ(f.v.cmdHelp.caption, "&Help");
    EXPECT_FALSE(f.v.shown);
}

}  // namespace
}  // namespace qm::test
