/*
 * Leads the player through making a new game with one button, cmdNew, whose click goes to a
 * handler chosen by l.s.WizardStep. The handlers for steps 0 to 2 check or store what was entered,
 * set up the controls for the next question and raise the step; a refused entry leaves the step as
 * it is. The answers wait in GameName, PendingName, PendingComputer and the scenario list's
 * selection until StartGame gathers them into a NewGameFile, has it written and opens the board.
 */
#include "launcher/new_game_wizard.h"

#include <string_view>

#include "launcher/background_info.h"
#include "launcher/game_folder.h"
#include "launcher/launcher_focus.h"
#include "launcher/name_field.h"
#include "launcher/saved_games.h"
#include "scenarios/scenario_catalogue.h"

namespace qm {
namespace {

constexpr std::string_view kExtension = ".qmk";

// Only the space character counts, so a tab stays. In "  Duel " the first kept index is 2 and the
// last is 5, which gives a length of 5 - 2 + 1 = 4.
std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The match is case-sensitive: "Duel.qmk" gives "Duel", but "Duel.QMK" stays whole and its file
// becomes "Duel.QMK.qmk".
std::string WithoutLowerCaseExtension(const std::string& text) {
    if (text.ends_with(kExtension)) {
        return text.substr(0, text.size() - kExtension.size());
    }
    return text;
}

// Has to build the same path as TakeGameName, or the file written would not be the one the player
// was asked about.
std::string NewGamePath(const Launcher& l) {
    return GamePathIn(l.v.fileLoadPath, l.s.GameName + std::string(kExtension));
}

// True also when there is no such file. A yes changes nothing on disk yet; the old game stays
// until StartGame has the new one written.
bool ReplaceExistingGame(Launcher& l, const std::string& gameName, const std::string& path) {
    if (!GameFileExists(path)) {
        return true;
    }
    return Message(l,
                   "There is already a game called \"" + gameName +
                       "\" in this folder.\nDo you want the new game to replace it?",
                   Buttons::YesNo, "Replace Game", Icon::None, Answer::No) == Answer::Yes;
}

void ShowScenarioChoice(Launcher& l) {
    l.v.txtLocation.visible = false;
    l.v.cmdBrowse.visible = false;
    SetFileListVisible(l, false);
    l.v.cmdLoad.visible = false;
    l.v.lblYouAre.visible = false;
    l.v.cmdDelete.visible = false;
    l.v.cmdJoin.visible = false;
    l.v.cmdBackGround.visible = false;
    l.v.lstScenarios.visible = true;
    l.v.lblInstructions.caption = "Select the scenario you would like to play.";
    l.v.cmdNew.caption = kNextCaption;
    // Off until lstScenarios_Click picks a row, although the name field still holds text.
    l.v.cmdNew.enabled = false;
    l.v.txtNewFilePath.locked = true;
    // Each call shifts the others along, so filling 0, 1 and 2 in rising order leaves these three
    // in front in this order.
    SetTabIndex(l.v, "cmdNew", 0);
    SetTabIndex(l.v, "lstScenarios", 1);
    SetTabIndex(l.v, "cmdExit", 2);
    MoveFocus(l, "lstScenarios");
}

// Step 0: the game's name, trimmed; a lower-case ".qmk" is not part of it.
void TakeGameName(Launcher& l) {
    const std::string text = TrimBlanks(l.v.txtNewFilePath.caption);
    SetNameText(l, text);
    if (text.find_first_of("\\/:*?\"<>|") != std::string::npos) {
        Message(l, kForbiddenCharactersMessage);
        SetNameText(l, "");
        return;
    }
    const std::string gameName = WithoutLowerCaseExtension(text);
    const std::string path = GamePathIn(l.v.fileLoadPath, gameName + std::string(kExtension));
    if (!ReplaceExistingGame(l, gameName, path)) {
        MoveFocus(l, "txtNewFilePath");
        return;
    }
    ShowScenarioChoice(l);
    l.s.GameName = gameName;
    l.s.WizardStep = 1;
}

// Step 1: the scenario is chosen; now side 1's name.
void TakeScenario(Launcher& l) {
    // A double click on the list calls cmdNew_Click directly, so the disabled button alone does
    // not keep an empty choice out.
    if (l.v.lstScenarios.selected == 0) {
        return;
    }
    l.v.lblInstructions.caption = "Type in a brightpaw's name.";
    l.v.txtNewFilePath.locked = false;
    SetNameText(l, "");
    // The selection must not change from here on, because StartGame reads the scenario from it.
    l.v.lstScenarios.enabled = false;
    l.v.chkComputer.visible = true;
    l.s.WizardStep = 2;
    MoveFocus(l, "txtNewFilePath");
}

// Step 2: side 1's name, taken as typed.
void TakeFirstPlayer(Launcher& l) {
    l.s.PendingName[1] = l.v.txtNewFilePath.caption;
    l.v.lblInstructions.caption = "Type in darkpaw's name.";
    SetNameText(l, "");
    l.v.txtNewFilePath.locked = false;
    l.v.cmdNew.caption = kStartCaption;
    // Read before the box is cleared for side 2, which uses the same control.
    l.s.PendingComputer[1] = l.v.chkComputer.value == 1;
    l.v.chkComputer.value = 0;
    l.s.WizardStep = 3;
    MoveFocus(l, "txtNewFilePath");
}

// The game file cannot be made: say why and stay at this step, with
// nothing the player entered lost.
void ReportUnwrittenGame(Launcher& l, const std::string& path, const std::string& reason) {
    Message(l, "The new game could not be created as\n" + path + "\n" + reason);
}

// Step 3: side 2's name; the new game is written and opened.
void StartGame(Launcher& l) {
    NewGameFile file;
    file.path = NewGamePath(l);
    // The pointer is used without a null test: lstScenarios_Click lets in only 1 to
    // kScenarioCount, and TakeScenario turns back 0.
    file.code = FindScenario(static_cast<std::uint8_t>(l.v.lstScenarios.selected))->code;
    file.name1 = l.s.PendingName[1];
    file.computer1 = l.s.PendingComputer[1];
    file.name2 = l.v.txtNewFilePath.caption;
    file.computer2 = l.v.chkComputer.value == 1;
    // The folder has to exist before the file can be written into it; if it cannot be made, the
    // writer is not called and its reason is shown instead.
    FileOutcome outcome = MakeGameFolder(l.v.fileLoadPath);
    if (outcome.ok) {
        outcome = l.ports.writeNewGame(file);
    }
    if (!outcome.ok) {
        ReportUnwrittenGame(l, file.path, outcome.reason);
        return;
    }
    l.s.PendingComputer[2] = file.computer2;
    l.v.chkComputer.value = 0;
    l.s.PendingName[2] = file.name2;
    l.s.PendingName[1].clear();
    l.s.PendingName[2].clear();
    OpenBoard(l, l.s.GameName + std::string(kExtension), file.path);
}

}  // namespace

void cmdNew_Click(Launcher& l) {
    switch (l.s.WizardStep) {
        case 0:
            TakeGameName(l);
            break;
        case 1:
            TakeScenario(l);
            break;
        case 2:
            TakeFirstPlayer(l);
            break;
        case 3:
            StartGame(l);
            break;
        default:
            break;
    }
}

// Entries count from 1. A number outside the list leaves the selection and the button as they
// were.
void lstScenarios_Click(Launcher& l, int entry) {
    if (entry < 1 || entry > kScenarioCount) {
        return;
    }
    l.v.lstScenarios.selected = entry;
    l.v.cmdNew.enabled = true;
    MakeDefaultButton(l, "cmdNew");
    l.v.lblScenarioBackground.visible = true;
    ShowScenarioBackground(l, static_cast<std::uint8_t>(entry));
}

// Selects nothing itself; it acts on the row that is already selected.
void lstScenarios_DblClick(Launcher& l) {
    cmdNew_Click(l);
}

}  // namespace qm
