/*
 * Stands in for six ports at once, so that a board can run without a user, a screen or stored
 * settings. Questions are answered from the public fields, which the owner may change between
 * calls; the remaining calls do nothing or return a fixed result. The object remembers nothing of
 * what it is asked except the number of retry questions.
 */
#pragma once

#include <optional>
#include <string>

#include "core/ports/dialogs.h"
#include "core/ports/file_type_registry.h"
#include "core/ports/help_viewer.h"
#include "core/ports/platform.h"
#include "core/ports/program_control.h"
#include "core/ports/settings_store.h"

namespace qm {

// Ports for a board window that nobody watches (benchmarks, fuzzing,
// computer-against-computer games): every question gets the answer set
// here, nothing is stored, nothing is shown.
class QuietPorts : public Dialogs,
                   public SettingsStore,
                   public Platform,
                   public FileTypeRegistry,
                   public ProgramControl,
                   public HelpViewer {
  public:
    Answer yesNoAnswer = Answer::No;
    Answer retryCancelAnswer = Answer::Cancel;
    // Result of each Write; set it to false to take the caller through its failure path.
    bool writesSucceed = true;
    std::string folder = "/tmp";
    bool foldersWritable = true;
    std::string login = "quiet";
    // Counts the Retry/Cancel questions. With retryCancelAnswer set to Retry, a caller that
    // repeats until it succeeds would never stop while writesSucceed is false.
    int retryCancelAsked = 0;

    Answer ShowMessage(const MessageRequest& request) override {
        switch (request.buttons) {
            case Buttons::YesNo:
                return yesNoAnswer;
            case Buttons::RetryCancel:
                ++retryCancelAsked;
                return retryCancelAnswer;
            case Buttons::OK:
                break;
        }
        return Answer::OK;
    }
    // No text and no file is ever chosen: the caller sees a cancelled dialog.
    std::optional<std::string> AskText(const std::string&, const std::string&,
                                       const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskSaveFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskOpenFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    // Finds nothing even after a Write that reported success, since Write drops its value.
    std::optional<std::string> Read(const std::string&, const std::string&,
                                    const std::string&) override {
        return std::nullopt;
    }
    bool Write(const std::string&, const std::string&, const std::string&,
               const std::string&) override {
        return writesSucceed;
    }
    std::string LoginName() override { return login; }
    std::string UserDataFolder() override { return folder; }
    bool IsFolderWritable(const std::string&) override { return foldersWritable; }
    bool IsFileTypeRegistered() override { return false; }
    // The default StepResult has both flags true, so each step counts as done.
    StepResult RegisterStep(Step) override { return {}; }
    void EndProgram() override {}
    void ShowLauncher(bool) override {}
    void ShowHelpPage(const std::string&) override {}
};

}  // namespace qm
