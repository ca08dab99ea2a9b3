#pragma once

#include <memory>
#include <string>

#include "platform/qt_dialogs.h"
#include "platform/qt_display_settings.h"
#include "startup/startup_form.h"
#include "ui/qt_help_viewer.h"
#include "ui/qt_window_host.h"

namespace qm::ui {

class StartupWindow;

// The desktop program from its start: the start-up form with its display
// check, then the launcher or the game named on the command line.
class DesktopProgram {
  public:
    // display: the screen's modes; nullptr for the real display.
    explicit DesktopProgram(DisplaySettings* display = nullptr);
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // The start-up in its order. Afterwards either a window is up, or the
    // program has ended (the display cannot show 1024x768).
    void Start(const std::string& commandLine);

    // Told to end from outside (SIGTERM, SIGHUP, SIGINT): the open game is
    // saved as the close box saves it, without a question, and the program
    // ends, also from inside a question.
    void EndFromOutside();
    // The desktop session is about to end (logout): the open game is saved
    // without a question.
    void SaveForSessionEnd();

    bool ended() const { return host_.ended(); }
    QtWindowHost& host() { return host_; }
    StartupForm& startup() { return f_; }
    StartupWindow& startupWindow() { return *window_; }
    QtHelpViewer& help() { return help_; }

  private:
    platform::QtDisplaySettings realDisplay_;
    QtHelpViewer help_;
    platform::QtDialogs dialogs_;
    QtWindowHost host_;
    StartupForm f_;
    std::unique_ptr<StartupWindow> window_;
};

}  // namespace qm::ui
