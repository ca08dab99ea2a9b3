#include "core/ports/dialogs.h"

namespace qm {

Answer AskMessage(Dialogs& dialogs, const std::string& text, Buttons buttons,
                  const std::string& title, Icon icon) {
    MessageRequest request;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    request.title = title.empty() ? kProgramTitle : title;
    return dialogs.ShowMessage(request);
}

}  // namespace qm
