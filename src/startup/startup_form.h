#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/form_control.h"
#include "core/ports/dialogs.h"
#include "core/ports/display_settings.h"
#include "core/ports/help_viewer.h"
#include "core/ports/window_host.h"

namespace qm {

constexpr int kNeededWidth = 1024;
constexpr int kNeededHeight = 768;
constexpr const char* kManualFixPage = "Troubleshooting.htm#ManualFix";

// The small form that asks to switch the screen to 1024x768.
struct StartupView {
    StartupView();
    std::string caption;  // the form has no caption text
    bool shown = false;   // only when the screen is too small but can be switched
    FormControl imgAlert, lblPrompt, cmdYes, cmdNo, cmdHelp;
    std::string focus = "cmdYes";
};

// Every port must be set before a handler runs.
struct StartupPorts {
    DisplaySettings* display = nullptr;
    Dialogs* dialogs = nullptr;
    HelpViewer* help = nullptr;
    WindowHost* host = nullptr;
};

struct StartupForm {
    std::vector<DisplayMode> Modes;
    std::uint16_t ModeCount = 0;
    DisplayMode ChangeTemplate;
    std::string CommandLine;  // what the program was started with, "" for nothing

    StartupView v;
    StartupPorts ports;
    bool closed = false;  // CommandCheck has run, or the program ended
};

// The start-up in its order: list the modes, then either go on at once,
// end because the display is too small, or show the form and wait.
void Form_Load(StartupForm& f);

// Asks the display for mode 0, 1, 2, ... until it has no more.
void EnumerateModes(StartupForm& f);
int CurrentHRes(StartupForm& f);
int CurrentVRes(StartupForm& f);
// The widest and the tallest listed mode, each on its own; 0 with no modes.
int MaxHRes(const StartupForm& f);
int MaxVRes(const StartupForm& f);

void cmdYes_Click(StartupForm& f);
void cmdNo_Click(StartupForm& f);
void cmdHelp_Click(StartupForm& f);

// Message box helper: no title means the program's title.
Answer Message(StartupForm& f, const std::string& text, Buttons buttons = Buttons::OK,
               const std::string& title = "", Icon icon = Icon::None, bool topmost = false);

}  // namespace qm
