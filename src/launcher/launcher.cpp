/*
 * Opens the launcher window, brings it back in a fresh state, and passes its requests to the host
 * through the ports. Opening a game or exiting sets closed, after which input is refused until
 * ShowLauncherAgain clears it.
 */
#include "launcher/launcher.h"

#include "launcher/launcher_focus.h"
#include "launcher/saved_games.h"

namespace qm {

void Form_Load(Launcher& l) {
    const std::string folder = l.ports.defaultPath();
    l.v.txtLocation.caption = folder;
    l.v.fileLoadPath = folder;
    l.v.cdlOpen.title = "Open";
    l.v.cdlOpen.filter = "Quillmark Files (*.qmk)|*.qmk";
    l.v.cdlOpen.initialFolder = folder;
    l.v.cdlOpen.fileMustExist = true;
    l.v.cdlOpen.confirmOverwrite = false;
    RefreshFileList(l);
    MoveFocus(l, "txtNewFilePath");
}

void ShowLauncherAgain(Launcher& l, bool forOpen) {
    // State and view start over, but the ports stay as they were set.
    l.s = LauncherState{};
    l.v = LauncherView{};
    l.handlerDepth = 0;
    l.refreshPending = false;
    l.closed = false;
    Form_Load(l);
    if (forOpen) {
        // Enabled first, since MoveFocus ignores a disabled control.
        l.v.fileLoad.enabled = true;
        MoveFocus(l, "fileLoad");
    }
}

void cmdExit_Click(Launcher& l) {
    l.closed = true;
    l.ports.host->EndProgram();
}

void cmdJoin_Click(Launcher& l) {
    l.ports.host->JoinGame();
}

void OpenBoard(Launcher& l, const std::string& fileTitle, const std::string& gamePath) {
    // Set before the host is called, so input arriving during the call is already refused.
    l.closed = true;
    l.ports.host->OpenBoard(fileTitle, gamePath, 0);
}

Answer Message(Launcher& l, const std::string& text, Buttons buttons, const std::string& title,
               Icon icon, std::optional<Answer> defaultAnswer) {
    return AskMessage(*l.ports.dialogs, text, buttons, title, icon, defaultAnswer);
}

}  // namespace qm
