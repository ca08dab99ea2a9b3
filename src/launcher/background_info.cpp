/*
 * Switches the launcher between the saved games and the program's story, and fills in the texts of
 * the story and of a chosen scenario. The caption of cmdBackGround is the only record of which
 * view is showing: a click reads it, and entering or leaving rewrites it. The instructions and the
 * state of cmdNew wait in LauncherState until the story is left.
 */
#include "launcher/background_info.h"

#include "launcher/launcher_focus.h"
#include "launcher/list_names.h"
#include "launcher/saved_games.h"
#include "scenarios/scenario_texts.h"

namespace qm {
namespace {

void EnterBackground(Launcher& l) {
    // Must be read before cmdNew is disabled below, or LeaveBackground would restore false every
    // time.
    l.s.SavedNewEnabled = l.v.cmdNew.enabled;
    l.v.txtLocation.visible = false;
    l.v.cmdBrowse.visible = false;
    SetFileListVisible(l, false);
    l.v.txtBackGround.visible = true;
    l.v.cmdBackGround.caption = kLeaveBackgroundCaption;
    l.v.txtNewFilePath.enabled = false;
    l.v.cmdLoad.enabled = false;
    l.v.cmdDelete.enabled = false;
    l.v.cmdNew.enabled = false;
    l.s.SavedInstructions = l.v.lblInstructions.caption;
    l.v.lblInstructions.caption = "Read about how this program began.";
    ShowProgramBackground(l);
}

void LeaveBackground(Launcher& l) {
    l.v.txtLocation.visible = true;
    l.v.cmdBrowse.visible = true;
    SetFileListVisible(l, true);
    l.v.txtBackGround.visible = false;
    l.v.txtNewFilePath.enabled = true;
    l.v.cmdBackGround.caption = kEnterBackgroundCaption;
    // Comes after the name field is enabled again, since MoveFocus ignores a disabled control.
    MoveFocus(l, "txtNewFilePath");
    l.v.lblInstructions.caption = l.s.SavedInstructions;
    l.v.cmdNew.enabled = l.s.SavedNewEnabled;
}

}  // namespace

void cmdBackGround_Click(Launcher& l) {
    if (l.v.cmdBackGround.caption == kEnterBackgroundCaption) {
        EnterBackground(l);
    } else {
        LeaveBackground(l);
    }
}

void ShowScenarioBackground(Launcher& l, std::uint8_t scenarioId) {
    l.v.lblScenarioBackground.caption = TextsOfScenario(scenarioId).background;
}

void ShowProgramBackground(Launcher& l) {
    const ProgramBackgroundTexts& t = ProgramBackground();
    std::string names;
    ListNames(false, names);
    names.pop_back();  // the list's trailing blank
    l.v.txtBackGround.caption = std::string(t.beginning) + "\n" +
                                "Currently, this program simulates " + names + t.closing + "\n" +
                                t.signature + "\n" + t.roles;
}

}  // namespace qm
