/*
 * Checks what a press on mnuQMK does: unticked, it runs the registration steps against a faked
 * registry; ticked, it opens a help page on removal instead. Each parameterised case sets the
 * results of the steps that go wrong and compares the steps run, the messages and the tick. A key
 * that cannot be created is reported and the sequence goes on, but a value that cannot be set ends
 * it.
 */
#include "board/file_type_commands.h"

#include <gtest/gtest.h>

#include "board/board_input.h"
#include "support/fake_ports.h"

namespace qm {
namespace {

using Step = FileTypeRegistry::Step;
using test::FakeBoard;

// In the order the steps must run, since the recorded steps are compared as a sequence.
constexpr Step kAllSteps[] = {Step::ExtensionKey, Step::ClassKey, Step::DefaultIconKey,
                              Step::CommandKey};

// A step not named in failures succeeds, so an empty map stands for a registration without faults.
struct RegistrationCase {
    const char* name;
    std::map<Step, FileTypeRegistry::StepResult> failures;
    std::vector<Step> stepsRun;
    std::vector<std::string> messages;
    bool ticked;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; failures then show the name of the case.
void PrintTo(const RegistrationCase& c, std::ostream* os) {
    *os << c.name;
}

class Registration : public ::testing::TestWithParam<RegistrationCase> {};

TEST_P(Registration, ReportsEveryFailureAndTicksOnlyOnFullSuccess) {
    const RegistrationCase& c = GetParam();
    FakeBoard b;
    b.fileTypes.failures = c.failures;
    ASSERT_EQ(PressControl(b.w, "mnuQMK"), InputResult::Done);
    EXPECT_EQ(b.fileTypes.steps, c.stepsRun);
    EXPECT_EQ(b.dialogs.MessageTexts(), c.messages);
    EXPECT_EQ(b.w.v.mnuQMK.checked, c.ticked);
    EXPECT_TRUE(b.help.pages.empty());
    for (const MessageRequest& m : b.dialogs.messages) {
        EXPECT_EQ(m.buttons, Buttons::OK);
        EXPECT_EQ(m.icon, Icon::None);
        EXPECT_EQ(m.title, "Quillmark");
    }
}

// The first flag tells whether the key was created, the second whether its value was set. This
// result costs the tick but does not stop the steps after it.
const FileTypeRegistry::StepResult kNoKey{false, true};
const FileTypeRegistry::StepResult kNoValue{true, false};
// Gives two messages for one step, the key's before the value's, and ends the sequence because of
// the value.
const FileTypeRegistry::StepResult kNothing{false, false};

// In the last case the extension step reports its key and goes on, the class step succeeds, and
// the icon step reports key and value and stops. That makes three messages, and the command step
// never runs.
INSTANTIATE_TEST_SUITE_P(
    Steps, Registration,
    ::testing::Values(RegistrationCase{"AllWritten",
                                       {},
                                       {std::begin(kAllSteps), std::end(kAllSteps)},
                                       {kFileTypeAssociated},
                                       true},
                      RegistrationCase{"ValueOfTheClassFails",
                                       {{Step::ClassKey, kNoValue}},
                                       {Step::ExtensionKey, Step::ClassKey},
                                       {kValueNotSet},
                                       false},
                      RegistrationCase{"NothingOfTheExtension",
                                       {{Step::ExtensionKey, kNothing}},
                                       {Step::ExtensionKey},
                                       {kKeyNotCreated, kValueNotSet},
                                       false},
                      RegistrationCase{"CommandKeyMissingButValueWritten",
                                       {{Step::CommandKey, kNoKey}},
                                       {std::begin(kAllSteps), std::end(kAllSteps)},
                                       {kKeyNotCreated},
                                       false},
                      RegistrationCase{
                          "TwoKeysMissingThenIconValueFails",
                          {{Step::ExtensionKey, kNoKey}, {Step::DefaultIconKey, kNothing}},
                          {Step::ExtensionKey, Step::ClassKey, Step::DefaultIconKey},
                          {kKeyNotCreated, kKeyNotCreated, kValueNotSet},
                          false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegistrationTicked, OnlyShowsHowToRemoveIt) {
    FakeBoard b;
    // Set by hand without any registration, which shows that the tick alone decides what the press
    // does.
    b.w.v.mnuQMK.checked = true;
    ASSERT_EQ(PressControl(b.w, "mnuQMK"), InputResult::Done);
    EXPECT_TRUE(b.fileTypes.steps.empty());
    EXPECT_TRUE(b.dialogs.messages.empty());
    EXPECT_EQ(b.help.pages, std::vector<std::string>{"Troubleshooting.htm#Remove"});
    EXPECT_TRUE(b.w.v.mnuQMK.checked);
}

TEST(RegistrationTicked, SecondClickAfterSuccessOpensTheRemovalPage) {
    FakeBoard b;
    PressControl(b.w, "mnuQMK");
    PressControl(b.w, "mnuQMK");
    // The four steps and the one message all come from the first press; the second adds just the
    // help page.
    EXPECT_EQ(b.fileTypes.steps.size(), 4u);
    EXPECT_EQ(b.dialogs.messages.size(), 1u);
    EXPECT_EQ(b.help.pages, std::vector<std::string>{kRemoveFileTypePage});
}

TEST(RegistrationMenu, DisabledOptionsMenuRefusesTheEntry) {
    FakeBoard b;
    // The entry itself is left as it was: disabling the menu above it is enough for a refusal.
    b.w.v.mnuOptions.enabled = false;
    EXPECT_EQ(PressControl(b.w, "mnuQMK"), InputResult::Refused);
    EXPECT_TRUE(b.fileTypes.steps.empty());
}

}  // namespace
}  // namespace qm
