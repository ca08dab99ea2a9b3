#pragma once

#include <QString>
#include <memory>

#include "board_state/board_window.h"
#include "core/ports/queued_random.h"
#include "platform/process_runner.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_platform.h"
#include "platform/qt_program_control.h"
#include "platform/qt_settings_store.h"
#include "platform/xdg_file_types.h"
#include "ui/qt_desktop.h"
#include "ui/qt_help_viewer.h"

namespace qm::ui {

class GameForm;
class HostController;

// One game on the desktop: the board window's logic, its ports and its
// window. A new session is made for every game opened.
class BoardSession {
  public:
    BoardSession();
    ~BoardSession();
    BoardSession(const BoardSession&) = delete;
    BoardSession& operator=(const BoardSession&) = delete;

    // Hands the game file to the board window and loads it once the event
    // loop runs, so that the program can end from inside the load.
    void Open(const QString& gamePath);
    // The same with the hand-over values as the launcher or the command
    // line give them.
    void Open(const std::string& fileTitle, const std::string& gamePath);

    // The program is told to end from outside: the game is saved without a
    // question, and the program ends. A save that fails is told on standard
    // error, the one place left to tell it.
    void EndFromOutside();
    // The desktop session is about to end: the game is saved the same way,
    // and goes on until the session ends the program.
    void SaveForSessionEnd();

    BoardWindow& board() { return w_; }
    GameForm& form() { return *form_; }
    platform::QtProgramControl& program() { return program_; }
    HostController& hosting() { return *hosting_; }

  private:
    QueuedRandom random_;
    platform::QtProcessRunner runner_;
    platform::QtDialogs dialogs_;
    platform::QtSettingsStore settings_;
    platform::QtPlatform platform_;
    QtHelpViewer help_;
    platform::XdgFileTypes fileTypes_;
    platform::QtProgramControl program_;
    QtDesktop desktop_;
    BoardWindow w_;
    std::unique_ptr<GameForm> form_;
    std::unique_ptr<HostController> hosting_;  // goes first: it speaks for the window
};

}  // namespace qm::ui
