/*
 * Builds a request for the needed screen size, tries it through the display port and turns the
 * outcome into messages. A change that needs a restart leads to the restart question only once the
 * mode has been stored; otherwise it ends like a failed change, with a message and then the help
 * page.
 */
#include "startup/change_resolution.h"

namespace qm {
namespace {

void ReportFailedChange(StartupForm& f) {
    Message(f,
            "Please manualy change your resolution to 1024x768.\n"
            "The program was unable to change it.\n"
            "Click OK to view instructions on how to change the settings manually.");
    f.ports.help->ShowHelpPage(kManualFixPage);
}

void OfferRestart(StartupForm& f) {
    const Answer a = Message(f,
                             "You must restart your computer to apply these changes.\n\n"
                             "Do you want to restart now?",
                             Buttons::YesNo, "Screen Resolution", Icon::None, true);
    // Any other answer leaves the computer running, with the stored mode still waiting for a
    // restart.
    if (a == Answer::Yes) {
        f.ports.display->RestartComputer();
    }
}

}  // namespace

DisplayMode ResolutionRequest(const StartupForm& f) {
    // Works on a copy, so the form's template keeps its own size and flags.
    DisplayMode request = f.ChangeTemplate;
    request.width = kNeededWidth;
    request.height = kNeededHeight;
    // Assigned, not or-ed in, so flags carried over from the template are dropped.
    request.fields = DisplayMode::kWidth | DisplayMode::kHeight;
    return request;
}

void ChangeResolution(StartupForm& f) {
    const DisplayMode request = ResolutionRequest(f);
    switch (f.ports.display->TryChangeMode(request)) {
        case ModeChange::Changed:
            f.ports.display->StoreMode(request);
            Message(f, "Screen resolution changed", Buttons::OK, "Resolution Changed",
                    Icon::Information);
            break;
        case ModeChange::RestartNeeded:
            // A restart applies nothing when the change was never stored.
            if (!f.ports.display->StoreMode(request)) {
                // Nothing was stored, so offering a restart would be pointless.
                ReportFailedChange(f);
                break;
            }
            OfferRestart(f);
            break;
        case ModeChange::Failed:
            ReportFailedChange(f);
            break;
    }
}

}  // namespace qm
