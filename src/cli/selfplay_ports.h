#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "board_state/board_window.h"
#include "core/ports/quiet_ports.h"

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
    int questions = 0;  // Yes/No questions asked, expected ones included

  private:
    SelfplayAnswers answers_;
    static constexpr std::size_t kRecentEvents = 12;
    std::array<std::string, kRecentEvents> recent_;  // a ring: line k at k % kRecentEvents
    std::size_t next_ = 0;
};

class SelfplayProgram : public ProgramControl {
  public:
    void EndProgram() override { ended = true; }
    void ShowLauncher(bool) override {}
    bool ended = false;
};

// The rest of a selfplay board's ports: nothing stored, no folder to save in.
inline QuietPorts SelfplayQuietPorts() {
    QuietPorts q;
    q.writesSucceed = false;
    q.folder = "";
    q.foldersWritable = false;
    q.login = "selfplay";
    return q;
}

}  // namespace qm::cli
