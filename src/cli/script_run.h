#pragma once

#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "cli/cli_session.h"
#include "cli/play_script.h"
#include "cli/scripted_dialogs.h"
#include "cli/transcript.h"

namespace qm::cli {

// One run of a script on one game, as a person at the board window: load,
// the lines one by one with their transcript, then the close that saves.
// A networked run adds lines of its own and hears of every event.
class ScriptRun {
  public:
    ScriptRun(const GameOptions& options, std::ostream& out, std::ostream& err);
    virtual ~ScriptRun() = default;
    ScriptRun(const ScriptRun&) = delete;
    ScriptRun& operator=(const ScriptRun&) = delete;

    int Run(const std::string& gamePath, const std::string& scriptPath);

  protected:
    // The keywords of the lines PerformExtra runs.
    virtual std::set<std::string> ExtraKeywords() const { return {}; }
    // Once the game is loaded, before its first line; throws ScriptStop.
    virtual void Started() {}
    virtual void PerformExtra(const ScriptAction&) {}
    // After every event that a line or a tick gave the board.
    virtual void AfterEvent() {}

    BoardWindow& w() { return session_.w; }
    bool Over() { return w().ended || w().closed; }
    Transcript& transcript() { return transcript_; }
    ScriptedDialogs& dialogs() { return dialogs_; }
    CliSession& session() { return session_; }
    const GameOptions& options() const { return options_; }

  private:
    void Queue(const ScriptAction& a);
    void Perform(const ScriptAction& a);
    void Refused(const std::string& name, std::optional<int> index);
    int Fail(int line, const ScriptStop& stop);
    int Finish();

    const GameOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    std::string scriptPath_;
    Transcript transcript_;
    ScriptedDialogs dialogs_;
    CliSession session_;
};

// The lines of a script file, or the error message (and false).
bool ReadScript(const std::string& path, const std::set<std::string>& extraKeywords,
                std::vector<ScriptAction>& actions, std::string& error);

}  // namespace qm::cli
