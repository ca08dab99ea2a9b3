#pragma once

#include <QString>
#include <functional>

#include "core/ports/dialogs.h"

class QWidget;

namespace qm::platform {

// "Quillmark Files (*.qmk)|*.qmk" as Qt writes it: "Quillmark Files (*.qmk)".
QString QtFileFilter(const std::string& filter);
// The extension a typed name gets when it has none: "qmk"; "" for none.
QString DefaultSuffix(const std::string& filter);

// Modal questions as Qt message boxes, input dialogs and file dialogs.
// Before each one opens, the board is rendered, so that the board and the
// status line behind the question are current.
class QtDialogs : public Dialogs {
  public:
    QtDialogs(std::function<QWidget*()> parent, std::function<void()> beforeModal);

    Answer ShowMessage(const MessageRequest& request) override;
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override;
    std::optional<std::string> AskSaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> AskOpenFile(const FileDialogRequest& request) override;

  private:
    // Renders the board, then gives the window the question belongs to.
    QWidget* RenderedParent();
    std::function<QWidget*()> parent_;
    std::function<void()> beforeModal_;
};

}  // namespace qm::platform
