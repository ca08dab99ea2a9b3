/*
 * Decides at start-up whether the screen is large enough and asks the player when it is not.
 * Form_Load lists the display's modes first, because the maxima are worked out from that list; it
 * then goes on to CommandCheck, ends the program or leaves the form shown. From there Yes and No
 * both lead to CommandCheck, while Help leaves the form open.
 */
#include "startup/startup_form.h"

#include <algorithm>
#include <limits>

#include "startup/change_resolution.h"
#include "startup/command_check.h"

namespace qm {
namespace {

bool ScreenIsLargeEnough(StartupForm& f) {
    return CurrentHRes(f) >= kNeededWidth && CurrentVRes(f) >= kNeededHeight;
}

// With no modes listed both maxima are 0, so the answer is false and Form_Load ends the program.
bool DisplayCanShowNeededSize(const StartupForm& f) {
    return MaxHRes(f) >= kNeededWidth && MaxVRes(f) >= kNeededHeight;
}

}  // namespace

StartupView::StartupView() {
    lblPrompt.caption = "Would you like to set the resolution to 1024x768?";
    cmdYes.caption = "&Yes";
    cmdNo.caption = "&No";
    cmdHelp.caption = "&Help";
    cmdYes.tabIndex = 0;
    cmdNo.tabIndex = 1;
    cmdHelp.tabIndex = 2;
}

void Form_Load(StartupForm& f) {
    EnumerateModes(f);
    // The current size is tested before the list is used, so a large enough screen goes on even
    // when the display lists no modes.
    if (ScreenIsLargeEnough(f)) {
        CommandCheck(f);
        return;
    }
    // front() must not be called on an empty list; without modes ChangeTemplate keeps the value it
    // had.
    if (!f.Modes.empty()) {
        f.ChangeTemplate = f.Modes.front();
    }
    if (!DisplayCanShowNeededSize(f)) {
        Message(f, "Your computer does not support 1024x768");
        f.closed = true;
        f.ports.host->EndProgram();
        return;
    }
    f.v.shown = true;
}

void EnumerateModes(StartupForm& f) {
    // At most 65535 modes are kept, numbered 0 to 65534, so neither the mode number nor ModeCount
    // can wrap around.
    constexpr std::size_t kMostModes = std::numeric_limits<std::uint16_t>::max();
    // The list's size doubles as the next mode number, so a repeated call has to start from an
    // empty list.
    f.Modes.clear();
    // A display that never says "no more" still ends at the count's limit.
    while (f.Modes.size() < kMostModes) {
        const auto number = static_cast<std::uint16_t>(f.Modes.size());
        const std::optional<DisplayMode> mode = f.ports.display->ListModes(number);
        if (!mode) {
            break;
        }
        f.Modes.push_back(*mode);
    }
    f.ModeCount = static_cast<std::uint16_t>(f.Modes.size());
}

int CurrentHRes(StartupForm& f) {
    return f.ports.display->CurrentWidth();
}

int CurrentVRes(StartupForm& f) {
    return f.ports.display->CurrentHeight();
}

int MaxHRes(const StartupForm& f) {
    int widest = 0;
    for (const DisplayMode& m : f.Modes) {
        widest = std::max(widest, m.width);
    }
    return widest;
}

int MaxVRes(const StartupForm& f) {
    int tallest = 0;
    for (const DisplayMode& m : f.Modes) {
        tallest = std::max(tallest, m.height);
    }
    return tallest;
}

void cmdYes_Click(StartupForm& f) {
    // CommandCheck follows whatever ChangeResolution did, as no result is looked at here.
    ChangeResolution(f);
    CommandCheck(f);
}

void cmdNo_Click(StartupForm& f) {
    CommandCheck(f);
}

void cmdHelp_Click(StartupForm& f) {
    f.ports.help->ShowHelpPage(kManualFixPage);
}

Answer Message(StartupForm& f, const std::string& text, Buttons buttons, const std::string& title,
               Icon icon, bool topmost) {
    MessageRequest request;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    request.title = title.empty() ? kProgramTitle : title;
    request.topmost = topmost;
    return f.ports.dialogs->ShowMessage(request);
}

}  // namespace qm
