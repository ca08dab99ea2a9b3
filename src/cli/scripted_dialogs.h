#pragma once

#include <deque>
#include <optional>
#include <string>

#include "cli/transcript.h"
#include "core/ports/dialogs.h"

namespace qm::cli {

// Stops a script at the question that cannot be answered; thrown through
// the handler that asked, since nothing of that handler may run on.
struct ScriptStop {
    int exitStatus = 1;
    std::string message;
};

// Answers every question from the script's queues and reports it in the
// transcript. A box whose only button is OK needs no queued answer.
class ScriptedDialogs : public Dialogs {
  public:
    explicit ScriptedDialogs(Transcript& transcript) : transcript_(transcript) {}

    Answer ShowMessage(const MessageRequest& request) override;
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override;
    std::optional<std::string> AskSaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> AskOpenFile(const FileDialogRequest& request) override;

    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> inputs;  // none: cancel
    // The message box asked last, as one line: what a failure said.
    std::string lastMessage;

  private:
    std::optional<std::string> NextInput(const std::string& title, const std::string& prompt,
                                         const std::string& defaultText);
    Transcript& transcript_;
};

// A message box as one line: its title, then its text with each line break
// made a colon (none after a full stop).
std::string MessageLine(const MessageRequest& request);

// For a load without a script: boxes with only OK are answered OK; any
// other question fails the command with its text.
class UnattendedDialogs : public Dialogs {
  public:
    Answer ShowMessage(const MessageRequest& request) override;
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override;
    std::optional<std::string> AskSaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> AskOpenFile(const FileDialogRequest& request) override;
};

}  // namespace qm::cli
