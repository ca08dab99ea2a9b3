/*
 * Runs a parsed script against a real game session and turns the outcome into an exit status. Run
 * reads the whole script, queues the answers at its head, loads the game, performs the remaining
 * lines one by one and closes the window through Finish. A ScriptStop thrown by the dialogs or by
 * a line unwinds to Run or Finish, which reports it on the error stream and gives back its status.
 * The transcript goes to the output stream as the run proceeds.
 */
#include "cli/script_run.h"

#include "board/board_input.h"
#include "cli/state_json.h"
#include "cli/transcript_lines.h"
#include "core/escaped_text.h"
#include "files/file_system.h"

namespace qm::cli {
namespace {

// 16 times 2 to the power of 20, that is 16777216 bytes.
constexpr std::size_t kMaxScriptBytes = 16u << 20;

}  // namespace

// The members are built in the order the class declares them: the dialogs need the transcript, and
// the session needs the dialogs. Reordering the declarations would hand out objects that are not
// yet built.
ScriptRun::ScriptRun(const GameOptions& options, std::ostream& out, std::ostream& err)
    : options_(options),
      out_(out),
      err_(err),
      transcript_(out),
      dialogs_(transcript_),
      session_(
          options, dialogs_,
          [this](const std::string& page) { transcript_.Line("help " + Quoted(page)); },
          [this](bool forOpen) { transcript_.Line(forOpen ? "launcher open" : "launcher new"); }) {
    // This has to wait for the body, when the session and its window exist.
    transcript_.Watch(session_.w.v);
}

// All lines are parsed before the caller sees success. On failure actions may hold the lines
// before the faulty one, so the return value must be checked first.
bool ReadScript(const std::string& path, const std::set<std::string>& extraKeywords,
                std::vector<ScriptAction>& actions, std::string& error) {
    std::string text, reason;
    if (!RealFileSystem().ReadFile(path, kMaxScriptBytes, text, reason)) {
        error = "cannot read the script " + path + ": " + reason;
        return false;
    }
    if (auto e = ParseScript(text, actions, extraKeywords)) {
        error = path + ": line " + std::to_string(e->lineNumber) + ": " + e->message;
        return false;
    }
    return true;
}

void ScriptRun::Queue(const ScriptAction& a) {
    for (Answer answer : a.answers) {
        dialogs_.answers.push_back(answer);
    }
    // The kind is tested because an input line without text queues an empty optional, which means
    // cancel. The other two queues need no test: their vectors are empty for other kinds.
    if (a.kind == ScriptAction::Kind::Input) {
        dialogs_.inputs.push_back(a.inputText);
    }
    for (double r : a.randoms) {
        session_.random.Queue(r);
    }
}

void ScriptRun::Refused(const std::string& name, std::optional<int> index) {
    transcript_.Line(RefusedControlLine(name, index));
}

// Carries out one line. A refusal by the board is a normal outcome that is noted in the
// transcript, and the script goes on; a control that does not exist is a mistake in the script and
// stops it.
void ScriptRun::Perform(const ScriptAction& a) {
    using Kind = ScriptAction::Kind;
    switch (a.kind) {
        case Kind::Click:
            if (ClickSquareInput(w(), a.x, a.y) == InputResult::Refused) {
                transcript_.Line(RefusedClickLine(a.x, a.y));
            }
            break;
        case Kind::Press: {
            // A press without an index is passed on as index 0, while the messages below leave the
            // index out.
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
            // ParseCheck has set the index for this kind, so it can be read without a test.
            if (SetCheckBox(w(), *a.index, a.ticked) == InputResult::Refused) {
                Refused("chkItems", a.index);
            }
            break;
        case Kind::Tick:
            // The conditions are tested before each tick, so "tick 100" ends early once the game
            // is over or the computer's timer is switched off. The status is checked inside the
            // loop so that a change made by one tick is not hidden by the next.
            for (int t = 0; t < a.ticks && !Over() && w().v.tmrAI.enabled; ++t) {
                TimerTick(w());
                transcript_.CheckStatus();
                AfterEvent();
            }
            break;
        case Kind::Answer:
        case Kind::Input:
        case Kind::Random:
            Queue(a);
            break;
        case Kind::Extra:
            PerformExtra(a);
            break;
    }
    AfterEvent();
}

int ScriptRun::Fail(int line, const ScriptStop& stop) {
    const std::string where = line == 0 ? "while loading the game" : "line " + std::to_string(line);
    err_ << "quillmark-cli: " << EscapedText(scriptPath_) << ": " << where << ": "
         << EscapedText(stop.message) << '\n';
    return stop.exitStatus;
}

// The window closes as its close box closes it, which saves the game.
int ScriptRun::Finish() {
    // Taken before the window closes, so the JSON shows the board as the last line left it.
    const nlohmann::json state = StateToJson(w());
    if (!Over()) {
        try {
            // Closing can raise questions of its own, so it can also run out of queued answers and
            // throw.
            CloseWindow(w());
            AfterEvent();
        } catch (const ScriptStop& stop) {
            err_ << "quillmark-cli: " << EscapedText(scriptPath_)
                 << ": while closing the game: " << EscapedText(stop.message) << '\n';
            return stop.exitStatus;
        }
        // A window that is still open after the close request means that the save failed. No JSON
        // is printed then.
        if (!Over()) {
            err_ << "quillmark-cli: the game could not be saved to " << EscapedText(w().g.GamePath)
                 << ": " << EscapedText(w().lastSaveFailure)
                 << "; the file stays as it was on disk\n";
            return kFailed;
        }
    }
    if (options_.json) {
        out_ << state.dump(1) << '\n';
    }
    return kSuccess;
}

int ScriptRun::Run(const std::string& gamePath, const std::string& scriptPath) {
    scriptPath_ = scriptPath;
    std::vector<ScriptAction> actions;
    std::string error;
    if (!ReadScript(scriptPath, ExtraKeywords(), actions, error)) {
        err_ << "quillmark-cli: " << EscapedText(error) << '\n';
        return kFailed;
    }
    std::size_t next = 0;
    // next is shared with the main loop below, which goes on from the first line that is not a
    // queueing one. These lines must come first because loading may already ask questions.
    for (; next < actions.size() && actions[next].QueuesOnly(); ++next) {
        transcript_.Line("> " + actions[next].text);
        Queue(actions[next]);
    }
    session_.HandOver(gamePath);
    try {
        OpenGame(w());
        transcript_.CheckStatus();
        if (!Over()) {
            Started();
        }
    } catch (const ScriptStop& stop) {
        return Fail(0, stop);
    }
    if (!w().loaded) {
        // Cancel on a load failure: the game never started, nothing ended.
        err_ << "quillmark-cli: cannot load " << EscapedText(gamePath) << ": "
             << EscapedText(dialogs_.lastMessage) << '\n';
        return kFailed;
    }
    // Lines left over when the game is over are neither performed nor echoed.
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

}  // namespace qm::cli
