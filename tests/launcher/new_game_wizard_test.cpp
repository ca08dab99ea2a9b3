/*
 * Drives the new-game wizard from the name of a game to its opened board. `l.s.WizardStep` holds
 * the place: 0 takes the game's name, 1 the scenario, 2 and 3 the names of the two sides, with the
 * name field and cmdNew reused from step to step. The first side's answers wait in PendingName and
 * PendingComputer until the last press hands a NewGameFile to the writer and opens the board. The
 * steps must be taken in order, and a refused or failed one leaves the wizard where it was.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>

#include "launcher/launcher_focus.h"
#include "launcher/new_game_wizard.h"
#include "launcher_fixture.h"
#include "scenarios/scenario_catalogue.h"
#include "scenarios/scenario_texts.h"

namespace qm::test {
namespace {

using Wizard = LauncherTest;

struct GameNameCase {
    const char* typed;
    const char* gameName;
    const char* fileTitle;
};

void PrintTo(const GameNameCase& c, std::ostream* os) {
    *os << "\"" << c.typed << "\"";
}

class GameNames : public LauncherTest, public ::testing::WithParamInterface<GameNameCase> {};

TEST_P(GameNames, TrimmedWithOneLowerCaseExtensionDropped) {
    const GameNameCase& c = GetParam();
    Open();
    WizardUpToStart(c.typed, 3, "Ann", false, "Bob");
    EXPECT_EQ(l.s.GameName, c.gameName);
    ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);

    ASSERT_EQ(host.boards.size(), 1u);
    EXPECT_EQ(host.boards[0].fileTitle, c.fileTitle);
    EXPECT_EQ(host.boards[0].gamePath, folder / c.fileTitle);
    // The chosen scenario travels in the written file and not through the host, so the id stays 0
    // although scenario 3 was picked.
    EXPECT_EQ(host.boards[0].scenarioId, 0);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].path, folder / c.fileTitle);
    EXPECT_TRUE(std::filesystem::exists(folder / c.fileTitle));
}

// Blanks around the name go first, then one ".qmk" in lower case, and the file title adds ".qmk"
// again. "Raid.qmk.qmk" thus becomes the game "Raid.qmk" in the file "Raid.qmk.qmk", while
// "Raid.QMK" is kept whole and gives "Raid.QMK.qmk". Blanks inside the name stay.
INSTANTIATE_TEST_SUITE_P(
    Launcher, GameNames,
    ::testing::Values(GameNameCase{"Raid", "Raid", "Raid.qmk"},
                      GameNameCase{"  Valley Raid.qmk  ", "Valley Raid", "Valley Raid.qmk"},
                      GameNameCase{"Raid.QMK", "Raid.QMK", "Raid.QMK.qmk"},
                      GameNameCase{"Raid.Qmk", "Raid.Qmk", "Raid.Qmk.qmk"},
                      GameNameCase{"Raid.qmk.qmk", "Raid.qmk", "Raid.qmk.qmk"},
                      GameNameCase{"  two  words ", "two  words", "two  words.qmk"},
                      GameNameCase{"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC",
                                   "caf\xC3\xA9 \xE2\x82\xAC.qmk"}));

class ForbiddenCharacter : public LauncherTest, public ::testing::WithParamInterface<char> {};

TEST_P(ForbiddenCharacter, IsRefusedWithTheMessageAndAnEmptyField) {
    Open();
    const std::string name = std::string("Game") + GetParam() + "One";
    // Enter expects Done even for a forbidden name, because the press itself is handled. The
    // refusal shows in the message and in the step staying at 0.
    Enter(name);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    const MessageRequest& m = dialogs.messages[0];
    EXPECT_EQ(m.text,
              "You can not have a game containing the followin characters: \\ / : * ? \" < > |");
    EXPECT_EQ(m.title, "Quillmark");
    EXPECT_EQ(m.buttons, Buttons::OK);
    EXPECT_EQ(m.icon, Icon::None);
    // The whole name is cleared here, whereas answering No to replacing a game leaves the typed
    // text alone.
    EXPECT_EQ(l.v.txtNewFilePath.caption, "");
    EXPECT_FALSE(l.v.cmdNew.enabled);
    EXPECT_EQ(l.s.WizardStep, 0);
    EXPECT_FALSE(l.v.lstScenarios.visible);
    EXPECT_TRUE(l.v.fileLoad.visible);
    EXPECT_FALSE(l.v.txtNewFilePath.locked);
}

// These are the characters that Windows does not allow in a file name.
INSTANTIATE_TEST_SUITE_P(Launcher, ForbiddenCharacter,
                         ::testing::Values('\\', '/', ':', '*', '?', '"', '<', '>', '|'));

TEST_F(Wizard, StepOneShowsTheScenarioListInPlaceOfTheSavedGames) {
    Open();
    Enter("  Raid  ");
    EXPECT_EQ(l.s.WizardStep, 1);
    EXPECT_EQ(l.v.txtNewFilePath.caption, "Raid");
    for (const char* hidden : {"txtLocation", "cmdBrowse", "fileLoad", "cmdLoad", "lblYouAre",
                               "cmdDelete", "cmdBackGround"}) {
        EXPECT_FALSE(FindLauncherControl(l.v, hidden)->visible) << hidden;
    }
    EXPECT_TRUE(l.v.lstScenarios.visible);
    EXPECT_FALSE(l.v.lblScenarioBackground.visible);
    EXPECT_EQ(l.v.lblInstructions.caption, "Select the scenario you would like to play.");
    EXPECT_EQ(l.v.cmdNew.caption, "&Next");
    EXPECT_FALSE(l.v.cmdNew.enabled);
    // The field goes on showing the game's name but is locked, so typing is refused until step 2
    // empties and unlocks it for a player's name.
    EXPECT_TRUE(l.v.txtNewFilePath.locked);
    EXPECT_EQ(TypeNameText(l, "Other"), FormInput::Refused);
    EXPECT_EQ(l.v.cmdNew.tabIndex, 0);
    EXPECT_EQ(l.v.lstScenarios.tabIndex, 1);
    EXPECT_EQ(l.v.cmdExit.tabIndex, 2);
    EXPECT_EQ(l.v.focus, "lstScenarios");
    // New stays disabled until a scenario is clicked, so the wizard can't go on without one.
    EXPECT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Refused);
}

// The list is already filled when the launcher opens, before step 1 makes it visible.
TEST_F(Wizard, TheScenarioListShowsTheTwelveTitlesInOrder) {
    Open();
    const std::vector<std::string> expected = {
        "Ashen Lantern",   "Beacon Of Tides", "Cinderfen",     "Dawn Of Spears",
        "Elder Thornwood", "Fenlight",        "Gorsehold",     "Hollow Exile",
        "Isle Of Jewels",  "Juniper Crag",    "Kestrel Night", "Lark Unbound"};
    EXPECT_EQ(l.v.lstScenarios.entries, expected);
}

TEST_F(Wizard, AClickOnAScenarioShowsItsBackgroundAndEnablesNext) {
    Open();
    Enter("Raid");
    // Positions in the list start at 1 and match the scenario ids, so the clicked position also
    // finds the expected text.
    for (int id = 1; id <= kScenarioCount; ++id) {
        ASSERT_EQ(ClickListEntry(l, "lstScenarios", id), FormInput::Done);
        EXPECT_TRUE(l.v.cmdNew.enabled);
        EXPECT_EQ(l.v.defaultButton, "cmdNew");
        EXPECT_TRUE(l.v.lblScenarioBackground.visible);
        EXPECT_EQ(l.v.lblScenarioBackground.caption,
                  TextsOfScenario(static_cast<std::uint8_t>(id)).background);
    }
}

TEST_F(Wizard, EveryStepTakesItsFieldsAndTheLastOpensTheNewGame) {
    Open();
    Enter("Raid");
    ClickListEntry(l, "lstScenarios", 7);
    ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);

    EXPECT_EQ(l.s.WizardStep, 2);
    EXPECT_EQ(l.v.lblInstructions.caption, "Type in a brightpaw's name.");
    EXPECT_EQ(l.v.txtNewFilePath.caption, "");
    EXPECT_FALSE(l.v.txtNewFilePath.locked);
    EXPECT_FALSE(l.v.cmdNew.enabled);
    // With the list disabled from step 2 on, the chosen scenario can't change while the names are
    // typed.
    EXPECT_FALSE(l.v.lstScenarios.enabled);
    EXPECT_TRUE(l.v.chkComputer.visible);
    EXPECT_EQ(l.v.focus, "txtNewFilePath");
    EXPECT_EQ(ClickListEntry(l, "lstScenarios", 2), FormInput::Refused);

    TypeNameText(l, "  Ann, the Bold  ");
    SetComputerBox(l, true);
    ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);
    EXPECT_EQ(l.s.WizardStep, 3);
    // A player's name keeps the blanks around it, unlike the game's name, which is trimmed. The
    // index is the number of the side, starting at 1.
    EXPECT_EQ(l.s.PendingName[1], "  Ann, the Bold  ");
    EXPECT_TRUE(l.s.PendingComputer[1]);
    // The box is cleared between the sides, so a computer as first player does not carry over to
    // the second.
    EXPECT_EQ(l.v.chkComputer.value, 0);
    EXPECT_EQ(l.v.lblInstructions.caption, "Type in darkpaw's name.");
    EXPECT_EQ(l.v.cmdNew.caption, "&Start");
    EXPECT_EQ(l.v.txtNewFilePath.caption, "");
    EXPECT_FALSE(l.v.cmdNew.enabled);
    EXPECT_EQ(l.v.focus, "txtNewFilePath");

    TypeNameText(l, "Bob");
    ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].code, "GH");
    EXPECT_EQ(written[0].name1, "  Ann, the Bold  ");
    EXPECT_TRUE(written[0].computer1);
    EXPECT_EQ(written[0].name2, "Bob");
    EXPECT_FALSE(written[0].computer2);
    // The pending answers are emptied once the game has been written, so they can't turn up in a
    // later one.
    EXPECT_TRUE(l.s.PendingName[1].empty());
    EXPECT_TRUE(l.s.PendingName[2].empty());
    EXPECT_FALSE(l.s.PendingComputer[2]);
    ASSERT_EQ(host.boards.size(), 1u);
    EXPECT_TRUE(l.closed);
    // A closed launcher answers Closed to a further press, and Exit then no longer ends the
    // program.
    EXPECT_EQ(PressLauncherButton(l, "cmdExit"), FormInput::Closed);
    EXPECT_EQ(host.ended, 0);
}

TEST_F(Wizard, TheSecondSideCanBeTheComputer) {
    Open();
    WizardUpToStart("Raid", 1, "Ann", false, "Bob");
    // WizardUpToStart stops at step 3 without pressing Start, which leaves room to set the second
    // side's box here.
    SetComputerBox(l, true);
    PressLauncherButton(l, "cmdNew");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_FALSE(written[0].computer1);
    EXPECT_TRUE(written[0].computer2);
    EXPECT_EQ(l.v.chkComputer.value, 0);
}

struct DoubleClickCase {
    int scenario;
    const char* code;
};

void PrintTo(const DoubleClickCase& c, std::ostream* os) {
    *os << "scenario " << c.scenario;
}

class ScenarioDoubleClick : public LauncherTest,
                            public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(ScenarioDoubleClick, MovesFromStepOneToStepTwo) {
    Open();
    Enter("Raid");
    ASSERT_EQ(ClickListEntry(l, "lstScenarios", GetParam().scenario), FormInput::Done);
    // A double click reaches a window as a click and then a double click, so both are sent.
    // Together they must move the wizard on by one step only.
    ASSERT_EQ(DoubleClickListEntry(l, "lstScenarios", GetParam().scenario), FormInput::Done);
    EXPECT_EQ(l.s.WizardStep, 2);
    EXPECT_EQ(l.v.lstScenarios.selected, GetParam().scenario);

    TypeNameText(l, "Ann");
    PressLauncherButton(l, "cmdNew");
    TypeNameText(l, "Bob");
    PressLauncherButton(l, "cmdNew");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].code, GetParam().code);
}

// Codes differ in length, so the cases include some of two letters and some of three.
INSTANTIATE_TEST_SUITE_P(Launcher, ScenarioDoubleClick,
                         ::testing::Values(DoubleClickCase{1, "AL"}, DoubleClickCase{4, "DOS"},
                                           DoubleClickCase{11, "KN"}, DoubleClickCase{12, "LUB"}));

TEST_F(Wizard, ADoubleClickAloneSelectsTheScenarioFirst) {
    Open();
    Enter("Raid");
    // No click comes first here, so the double click has to select the scenario itself before it
    // moves on.
    ASSERT_EQ(DoubleClickListEntry(l, "lstScenarios", 9), FormInput::Done);
    EXPECT_EQ(l.s.WizardStep, 2);
    EXPECT_EQ(l.v.lstScenarios.selected, 9);
}

TEST_F(Wizard, EnterPressesNextOnceAScenarioIsClicked) {
    Open();
    TypeNameText(l, "Raid");
    ASSERT_EQ(PressDefaultButton(l), FormInput::Done);
    EXPECT_EQ(l.s.WizardStep, 1);
    // No scenario is chosen yet, so New is disabled and Enter is refused along with it.
    EXPECT_EQ(PressDefaultButton(l), FormInput::Refused);
    ClickListEntry(l, "lstScenarios", 5);
    ASSERT_EQ(PressDefaultButton(l), FormInput::Done);
    EXPECT_EQ(l.s.WizardStep, 2);
}

struct FieldCase {
    const char* text;
    bool enabled;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << "\"" << c.text << "\"";
}

class NewButtonFollowsTheField : public LauncherTest,
                                 public ::testing::WithParamInterface<FieldCase> {};

TEST_P(NewButtonFollowsTheField, AtEveryStepThatTakesANameFromIt) {
    Open();
    // Step 1 is left out because it takes a scenario and no name. Each round goes on from the step
    // where the last one stopped.
    for (int step : {0, 2, 3}) {
        while (l.s.WizardStep < step) {
            if (l.s.WizardStep == 1) {
                ClickListEntry(l, "lstScenarios", 1);
            } else {
                // The field may hold only blanks from the round before, so a usable name is typed
                // before New is pressed.
                TypeNameText(l, "Someone");
            }
            ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);
        }
        // Turning New on first makes a case that expects false prove that the field switches it
        // off, not just that it was never on.
        TypeNameText(l, "Someone");
        ASSERT_TRUE(l.v.cmdNew.enabled);
        TypeNameText(l, GetParam().text);
        EXPECT_EQ(l.v.cmdNew.enabled, GetParam().enabled) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Launcher, NewButtonFollowsTheField,
                         ::testing::Values(FieldCase{"", false}, FieldCase{" ", false},
                                           FieldCase{"      ", false}, FieldCase{" a ", true},
                                           FieldCase{".", true}));

TEST_F(Wizard, AFailedWriteSaysWhyAndKeepsEverythingAtTheLastStep) {
    Open();
    WizardUpToStart("Raid", 2, "Ann", true, "Bob");
    SetComputerBox(l, true);
    writerFails = "No space left on device";
    // The press counts as Done although the write fails; the failure is told by the message and by
    // the wizard staying at step 3.
    ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find(folder / "Raid.qmk"), std::string::npos);
    EXPECT_NE(dialogs.messages[0].text.find("No space left on device"), std::string::npos);
    EXPECT_EQ(dialogs.messages[0].title, "Quillmark");
    EXPECT_TRUE(host.boards.empty());
    EXPECT_FALSE(l.closed);
    EXPECT_EQ(l.s.WizardStep, 3);
    // The name and the box keep what the user entered, so the next press can succeed without any
    // typing.
    EXPECT_EQ(l.v.txtNewFilePath.caption, "Bob");
    EXPECT_EQ(l.v.chkComputer.value, 1);
    EXPECT_EQ(l.s.PendingName[1], "Ann");
    EXPECT_TRUE(l.s.PendingComputer[1]);

    writerFails.clear();
    ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);
    // The writer records an attempt before it fails, so the successful write is the second entry.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1].name1, "Ann");
    EXPECT_TRUE(written[1].computer2);
    EXPECT_EQ(host.boards.size(), 1u);
}

TEST_F(Wizard, AMissingDefaultFolderIsMadeWhenTheGameIsWritten) {
    // None of the three levels exists, so the parents have to be made as well. The test's writer
    // only opens a file and makes no folders, so the folder must be there before it is called.
    defaultFolder = folder / "not/there/yet";
    Open();
    EXPECT_TRUE(l.v.fileLoad.entries.empty());
    EXPECT_TRUE(l.v.lblFolderNote.visible);
    EXPECT_FALSE(l.v.lblFolderNote.caption.empty());

    WizardUpToStart("Raid", 1, "Ann", false, "Bob");
    // The note about the missing folder goes away once the wizard takes over the window.
    EXPECT_FALSE(l.v.lblFolderNote.visible);
    PressLauncherButton(l, "cmdNew");
    EXPECT_TRUE(std::filesystem::is_directory(defaultFolder));
    ASSERT_EQ(host.boards.size(), 1u);
    EXPECT_EQ(host.boards[0].gamePath, defaultFolder + "/Raid.qmk");
}

TEST_F(Wizard, AFolderThatCannotBeMadeIsReportedWithoutWriting) {
    folder.Touch("plain-file");
    // Nothing can be created below a plain file, so making this folder is bound to fail.
    defaultFolder = folder / "plain-file/games";
    Open();
    WizardUpToStart("Raid", 1, "Ann", false, "Bob");
    PressLauncherButton(l, "cmdNew");
    // The folder comes before the file, so a failure there must keep the writer from being called
    // at all.
    EXPECT_TRUE(written.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find(defaultFolder + "/Raid.qmk"), std::string::npos);
    EXPECT_TRUE(host.boards.empty());
    EXPECT_EQ(l.s.WizardStep, 3);
}

TEST_F(Wizard, ANameOfAnExistingGameAsksBeforeReplacingIt) {
    folder.Touch("Raid.qmk", "AL\r\n");
    Open();
    dialogs.answers = {Answer::No};
    // The extension is dropped before the name is compared and shown, so the question speaks of
    // "Raid" while the field keeps "Raid.qmk".
    Enter("Raid.qmk");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(dialogs.messages[0].defaultAnswer, Answer::No) << "Enter keeps the old game";
    EXPECT_NE(dialogs.messages[0].text.find("\"Raid\""), std::string::npos);
    EXPECT_EQ(l.s.WizardStep, 0);
    EXPECT_EQ(l.v.txtNewFilePath.caption, "Raid.qmk");
    EXPECT_TRUE(l.v.fileLoad.visible);

    // The first answer is not remembered: a second press with the same text asks again, and Yes
    // lets the wizard go on to step 1.
    dialogs.answers = {Answer::Yes};
    ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);
    EXPECT_EQ(l.s.WizardStep, 1);
    EXPECT_EQ(l.s.GameName, "Raid");
}

TEST_F(Wizard, ANewNameAsksNothing) {
    // This file belongs to a game called "Raid.QMK", so the name "Raid" is still free and needs no
    // question.
    folder.Touch("Raid.QMK.qmk");
    Open();
    Enter("Raid");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(l.s.WizardStep, 1);
}

}  // namespace
}  // namespace qm::test
