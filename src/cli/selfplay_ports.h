#pragma once

#include <deque>
#include <string>

#include "board/board_window.h"

namespace qm::cli {

// How a watching person answers the questions the computer's clicks raise.
struct SelfplayAnswers {
    bool directAttack = true;  // "... Do you want to attack?"
    bool warning = true;       // "You will lose if you try to attack this group. Continue?"
};

// Answers every message box as SelfplayAnswers say and keeps what the game
// showed last, for reports.
class SelfplayDialogs : public Dialogs {
  public:
    explicit SelfplayDialogs(SelfplayAnswers answers) : answers_(answers) {}

    Answer ShowMessage(const MessageRequest& request) override;
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override;
    std::optional<std::string> AskSaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> AskOpenFile(const FileDialogRequest& request) override;

    // Marks an event in the recent history.
    void Note(const std::string& line);
    std::string Recent() const;

    bool noGoodMoveSeen = false;  // since the flag was last cleared
    int unexpectedQuestions = 0;

  private:
    SelfplayAnswers answers_;
    std::deque<std::string> recent_;
};

class SelfplayProgram : public ProgramControl {
  public:
    void EndProgram() override { ended = true; }
    void ShowLauncher(bool) override {}
    bool ended = false;
};

class NoSettings : public SettingsStore {
  public:
    std::optional<std::string> Read(const std::string&, const std::string&,
                                    const std::string&) override {
        return std::nullopt;
    }
    bool Write(const std::string&, const std::string&, const std::string&,
               const std::string&) override {
        return false;
    }
};

class NoPlatform : public Platform {
  public:
    std::string LoginName() override { return "selfplay"; }
    std::string ProgramFolder() override { return ""; }
    std::string UserDataFolder() override { return ""; }
    bool IsFolderWritable(const std::string&) override { return false; }
};

class NoHelp : public HelpViewer {
  public:
    void ShowHelpPage(const std::string&) override {}
};

class NoFileTypes : public FileTypeRegistry {
  public:
    bool IsFileTypeRegistered() override { return false; }
    StepResult RegisterStep(Step) override { return StepResult{false, false}; }
};

}  // namespace qm::cli
