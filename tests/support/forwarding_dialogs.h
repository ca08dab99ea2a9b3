#pragma once

// A dialogs port that hands every question on to another, for test ports
// that only watch or time some of them: they override what they watch.

#include <optional>
#include <string>

#include "core/ports/dialogs.h"

namespace qm::test {

class ForwardingDialogs : public Dialogs {
  public:
    explicit ForwardingDialogs(Dialogs& inner) : inner_(inner) {}
    Answer ShowMessage(const MessageRequest& request) override {
        return inner_.ShowMessage(request);
    }
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override {
        return inner_.AskText(prompt, title, defaultText);
    }
    std::optional<std::string> AskSaveFile(const FileDialogRequest& request) override {
        return inner_.AskSaveFile(request);
    }
    std::optional<std::string> AskOpenFile(const FileDialogRequest& request) override {
        return inner_.AskOpenFile(request);
    }

  private:
    Dialogs& inner_;
};

}  // namespace qm::test
