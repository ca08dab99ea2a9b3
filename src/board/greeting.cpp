/*
 * Shows a chain of message boxes, with an optional music prompt in between; any of these questions
 * can unwind the handler if the program was ended while it was open.
 */
#include "board/greeting.h"

namespace qm {
namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

void OfferMusic(BoardWindow& w) {
    const auto path = w.ports.dialogs->AskText(kGreetingMusicPrompt, kGreetingMusicTitle, "");
    StopIfEnded(w);
    // A cancelled prompt and an answer of only spaces or tabs both mean no music.
    if (!path || IsBlank(*path)) {
        return;
    }
    // The path goes to the player as it was typed, as one argument.
    const bool started = w.ports.desktop != nullptr && w.ports.desktop->PlayMusic(*path);
    if (!started) {
        Message(w, kGreetingMusicFailed, Buttons::OK, kGreetingTitle);
    }
}

}  // namespace

void lblStatus_DblClick(BoardWindow& w) {
    Message(w, kGreetingWelcome, Buttons::OK, kGreetingTitle);
    OfferMusic(w);
    Message(w, kGreetingFarewell, Buttons::OK, kGreetingTitle);
    if (w.ports.desktop != nullptr) {
        w.ports.desktop->ShowAuthor();
    }
}

}  // namespace qm
