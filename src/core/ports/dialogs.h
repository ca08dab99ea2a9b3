#pragma once

#include <optional>
#include <string>

namespace qm {

enum class Buttons { OK, YesNo, RetryCancel };
enum class Answer { OK, Yes, No, Retry, Cancel };
enum class Icon { None, Information, Warning, Critical, Question };

struct MessageRequest {
    std::string text;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    std::string title;  // already the program's title when none is named
    bool topmost = false;
    // The button Enter presses; none: the first. A question that destroys
    // something answers No on Enter.
    std::optional<Answer> defaultAnswer;
};

struct FileDialogRequest {
    std::string title;
    std::string filter;  // "Quillmark Files (*.qmk)|*.qmk"
    std::string initialFolder;
    bool fileMustExist = false;
    bool confirmOverwrite = false;
};

// Modal questions. The front end renders the current view before it asks.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual Answer ShowMessage(const MessageRequest& request) = 0;
    // nullopt when cancelled.
    virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) = 0;
    // The chosen full path; nullopt when cancelled.
    virtual std::optional<std::string> AskSaveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> AskOpenFile(const FileDialogRequest& request) = 0;
};

constexpr const char* kProgramTitle = "Quillmark";

}  // namespace qm

namespace qm {

// Whether `answer` is one of the buttons.
bool Offers(Buttons buttons, Answer answer);

// A message box; no title means the program's title.
Answer AskMessage(Dialogs& dialogs, const std::string& text, Buttons buttons,
                  const std::string& title, Icon icon,
                  std::optional<Answer> defaultAnswer = std::nullopt);

}  // namespace qm
