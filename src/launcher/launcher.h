#pragma once

#include <functional>
#include <string>

#include "core/ports/dialogs.h"
#include "core/ports/window_host.h"
#include "launcher/launcher_state.h"
#include "launcher/launcher_view.h"
#include "launcher/new_game_writer.h"

namespace qm {

// The outside world as the launcher sees it. Every port must be set before
// a handler runs.
struct LauncherPorts {
    Dialogs* dialogs = nullptr;
    WindowHost* host = nullptr;
    std::function<std::string()> defaultPath;  // the settings' default folder
    NewGameWriter writeNewGame;
    // Whether the user may write in a folder; unset: the machine's own answer.
    std::function<bool(const std::string&)> folderWritable;
};

// The launcher window's logic: its state, its view model and its ports.
// Handlers are free functions on it, named after control and event.
struct Launcher {
    LauncherState s;
    LauncherView v;
    LauncherPorts ports;

    int handlerDepth = 0;         // > 0 while a handler runs
    bool refreshPending = false;  // the folder changed while a handler ran
    bool closed = false;          // a game was opened or the program ended
};

// Opening: the folder box, the saved-games list and the open dialog all
// follow the default folder as it is now.
void Form_Load(Launcher& l);
// The launcher as New or Open of the board window bring it back: fresh,
// and for Open with the saved-games list focused.
void ShowLauncherAgain(Launcher& l, bool forOpen);

void cmdExit_Click(Launcher& l);
// "Join Game...": a game hosted on another machine.
void cmdJoin_Click(Launcher& l);

// Hands a game to the board window; the launcher is done.
void OpenBoard(Launcher& l, const std::string& fileTitle, const std::string& gamePath);

// Message box helper: no title means the program's title.
Answer Message(Launcher& l, const std::string& text, Buttons buttons = Buttons::OK,
               const std::string& title = "", Icon icon = Icon::None,
               std::optional<Answer> defaultAnswer = std::nullopt);

}  // namespace qm
