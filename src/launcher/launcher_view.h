#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/form_control.h"
#include "core/ports/dialogs.h"
#include "launcher/saved_game_details.h"

namespace qm {

// The name field holds what a game file's 54-character name field can store.
constexpr int kNameFieldLength = 54;

constexpr const char* kNewCaption = "&New";
constexpr const char* kNextCaption = "&Next";
constexpr const char* kStartCaption = "&Start";
constexpr const char* kFirstInstructions =
    "&Type in the name for a new game or select one that already exists.";

// Every control of the launcher window. The front ends render this and
// nothing else.
struct LauncherView {
    LauncherView();

    std::string caption = "Quillmark Splash Screen";
    FormControl lblProgramName, lblInstructions;
    FormControl txtNewFilePath, cmdNew;
    FormControl fileLoad, cmdLoad, cmdDelete;
    FormControl cmdJoin;  // a game hosted on another machine
    FormControl lblYouAre, txtLocation, cmdBrowse;
    FormControl lblFolderNote;  // says why the saved-games list is empty
    FormControl cmdBackGround, txtBackGround;
    FormControl lstScenarios, lblScenarioBackground, chkComputer;
    FormControl cmdExit;

    std::string fileLoadPath;                       // the folder fileLoad lists
    std::vector<SavedGameDetails> fileLoadDetails;  // one for each entry of fileLoad
    std::string fileLoadPattern = "*.qmk";
    FileDialogRequest cdlOpen;

    std::vector<std::string> tabOrder;  // control names, first to last
    std::string defaultButton;          // control name, "" for none
    std::string focus;                  // control name, "" for none
};

// The named control of the launcher, or nullptr.
FormControl* FindLauncherControl(LauncherView& v, std::string_view name);
// Puts a control at `index` of the tab order, moving the others along.
void SetTabIndex(LauncherView& v, std::string_view name, int index);

}  // namespace qm
