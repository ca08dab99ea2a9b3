#include <optional>

#include "board/board_input.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/play_script.h"
#include "cli/scripted_dialogs.h"
#include "cli/state_json.h"
#include "cli/transcript.h"
#include "files/file_system.h"

namespace qm::cli {
namespace {

constexpr const char* kUsageLine =
    "usage: quillmark-cli play [--seed S] [--json] [--settings FILE] FILE SCRIPT\n";
constexpr std::size_t kMaxScriptBytes = 16u << 20;

// One run of a script on one game, as a person at the board window.
class PlayRun {
  public:
    PlayRun(const GameOptions& options, std::ostream& out, std::ostream& err)
        : options_(options),
          out_(out),
          err_(err),
          transcript_(out),
          dialogs_(transcript_),
          session_(
              options, dialogs_,
              [this](const std::string& page) { transcript_.Line("help " + Quoted(page)); },
              [this](bool forOpen) {
                  transcript_.Line(forOpen ? "launcher open" : "launcher new");
              }) {
        transcript_.Watch(session_.w);
    }

    int Run(const std::string& gamePath, const std::string& scriptPath);

  private:
    BoardWindow& w() { return session_.w; }
    bool Over() { return w().ended || w().closed; }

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

void PlayRun::Queue(const ScriptAction& a) {
    for (Answer answer : a.answers) {
        dialogs_.answers.push_back(answer);
    }
    if (a.kind == ScriptAction::Kind::Input) {
        dialogs_.inputs.push_back(a.inputText);
    }
    for (double r : a.randoms) {
        session_.random.Queue(r);
    }
}

void PlayRun::Refused(const std::string& name, std::optional<int> index) {
    std::string line = "refused " + name;
    if (index) {
        line += ' ';
        line += std::to_string(*index);
    }
    transcript_.Line(line);
}

void PlayRun::Perform(const ScriptAction& a) {
    using Kind = ScriptAction::Kind;
    switch (a.kind) {
        case Kind::Click:
            if (ClickSquareInput(w(), a.x, a.y) == InputResult::Refused) {
                transcript_.Line("refused click " + std::to_string(a.x) + " " +
                                 std::to_string(a.y));
            }
            break;
        case Kind::Press: {
            const InputResult result = PressControl(w(), a.control, a.index.value_or(0));
            if (result == InputResult::Unknown) {
                throw ScriptStop{1, "the board window has no control " + a.control +
                                        (a.index ? " " + std::to_string(*a.index) : "")};
            }
            if (result == InputResult::Refused) {
                Refused(a.control, a.index);
            }
            break;
        }
        case Kind::Check:
            if (SetCheckBox(w(), *a.index, a.ticked) == InputResult::Refused) {
                Refused("chkItems", a.index);
            }
            break;
        case Kind::Tick:
            for (int t = 0; t < a.ticks && !Over() && w().v.tmrAI.enabled; ++t) {
                TimerTick(w());
                transcript_.CheckStatus();
            }
            break;
        case Kind::Answer:
        case Kind::Input:
        case Kind::Random:
            Queue(a);
            break;
    }
}

int PlayRun::Fail(int line, const ScriptStop& stop) {
    const std::string where = line == 0 ? "while loading the game" : "line " + std::to_string(line);
    err_ << "quillmark-cli: " << scriptPath_ << ": " << where << ": " << stop.message << '\n';
    return stop.exitStatus;
}

// The window closes as its close box closes it, which saves the game.
int PlayRun::Finish() {
    const nlohmann::json state = StateToJson(w());
    if (!Over()) {
        try {
            CloseWindow(w());
        } catch (const ScriptStop& stop) {
            err_ << "quillmark-cli: " << scriptPath_ << ": while closing the game: " << stop.message
                 << '\n';
            return stop.exitStatus;
        }
        if (!Over()) {
            err_ << "quillmark-cli: the game was not saved and stays where it was on disk\n";
            return kFailed;
        }
    }
    if (options_.json) {
        out_ << state.dump(1) << '\n';
    }
    return kSuccess;
}

int PlayRun::Run(const std::string& gamePath, const std::string& scriptPath) {
    scriptPath_ = scriptPath;
    std::string text, reason;
    if (!RealFileSystem().ReadFile(scriptPath, kMaxScriptBytes, text, reason)) {
        err_ << "quillmark-cli: cannot read the script " << scriptPath << ": " << reason << '\n';
        return kFailed;
    }
    std::vector<ScriptAction> actions;
    if (auto error = ParseScript(text, actions)) {
        err_ << "quillmark-cli: " << scriptPath << ": line " << error->lineNumber << ": "
             << error->message << '\n';
        return kFailed;
    }
    std::size_t next = 0;
    for (; next < actions.size() && actions[next].QueuesOnly(); ++next) {
        transcript_.Line("> " + actions[next].text);
        Queue(actions[next]);
    }
    session_.HandOver(gamePath);
    try {
        OpenGame(w());
    } catch (const ScriptStop& stop) {
        return Fail(0, stop);
    }
    transcript_.CheckStatus();
    for (; next < actions.size() && !Over(); ++next) {
        const ScriptAction& action = actions[next];
        transcript_.Line("> " + action.text);
        try {
            Perform(action);
        } catch (const ScriptStop& stop) {
            return Fail(action.lineNumber, stop);
        }
        transcript_.CheckStatus();
    }
    if (w().ended) {
        transcript_.Line("ended");
    }
    return Finish();
}

}  // namespace

int RunPlayCommand(const Args& args, std::ostream& out, std::ostream& err) {
    GameOptions options;
    if (auto error = ParseGameOptions(args, options)) {
        err << "quillmark-cli play: " << *error << '\n' << kUsageLine;
        return kUsage;
    }
    if (options.positional.size() != 2) {
        err << kUsageLine;
        return kUsage;
    }
    PlayRun run(options, out, err);
    return run.Run(options.positional[0], options.positional[1]);
}

}  // namespace qm::cli
