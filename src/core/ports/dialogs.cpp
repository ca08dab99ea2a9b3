/*
 * Puts message boxes together for the Dialogs port and tells which answers a set of buttons
 * allows.
 */
#include "core/ports/dialogs.h"

namespace qm {

bool Offers(Buttons buttons, Answer answer) {
    switch (buttons) {
        case Buttons::OK:
            return answer == Answer::OK;
        case Buttons::YesNo:
            return answer == Answer::Yes || answer == Answer::No;
        case Buttons::RetryCancel:
            return answer == Answer::Retry || answer == Answer::Cancel;
    }
    // Reached only by a value outside the enum; inside the switch every set returns.
    return false;
}

Answer AskMessage(Dialogs& dialogs, const std::string& text, Buttons buttons,
                  const std::string& title, Icon icon, std::optional<Answer> defaultAnswer) {
    MessageRequest request;
    request.defaultAnswer = defaultAnswer;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    // Filled in here, so a Dialogs implementation receives the final title.
    request.title = title.empty() ? kProgramTitle : title;
    return dialogs.ShowMessage(request);
}

}  // namespace qm
