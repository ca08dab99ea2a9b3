/*
 * Joins a hosted game and plays a script at it. RunJoinCommand checks the options and ReadCode
 * fetches the join code; JoinRun::Run then joins, waits for the first view and performs the
 * actions in turn. Waiting goes through WaitFor, and the conditions it tests depend on the state
 * of join_ and on what the watcher methods have noted. An action that fails throws a ScriptStop,
 * which Run turns into a message and an exit status.
 */
#include <iostream>
#include <map>

#include "cli/commands.h"
#include "cli/script_run.h"
#include "cli/transcript_lines.h"
#include "files/file_system.h"
#include "net/join_code.h"
#include "net/net_join.h"
#include "net/posix_network.h"

namespace qm::cli {
namespace {

constexpr const char* kUsageLine =
    "usage: quillmark-cli join [--code-file FILE] [--timeout SECONDS] ADDRESS PORT SCRIPT\n"
    "       (the join code is the first line of FILE, or of standard input)\n";

// A script played at a joined game: the joining player's clicks, presses,
// ticks and answers; the dice and everything else are the host's.
class JoinRun : private net::JoinWatcher {
  public:
    // Members are built in the order they are declared, so transcript_ is ready for dialogs_ and
    // network_ for join_. shown_ comes after transcript_, which is therefore told to watch it only
    // in the body.
    JoinRun(std::ostream& out, std::ostream& err, int timeoutMs)
        : err_(err),
          timeoutMs_(timeoutMs),
          transcript_(out),
          dialogs_(transcript_),
          join_(network_, *this, QM_VERSION) {
        transcript_.Watch(shown_);
    }

    int Run(const std::string& address, int port, const std::string& code,
            const std::string& scriptPath);

  private:
    // The view is copied because the transcript watches shown_, not the view inside join_. The
    // copy has to come before CheckStatus, which would otherwise look at the old view.
    void ViewChanged() override {
        shown_ = join_.view();
        sawView_ = true;
        transcript_.CheckStatus();
    }
    Answer Ask(const MessageRequest& request) override { return dialogs_.ShowMessage(request); }
    void InputDone(int seq, net::InputOutcome outcome) override { results_[seq] = outcome; }
    void StateChanged() override;

    bool Over() const { return join_.state() == net::JoinState::Over; }
    void Perform(const ScriptAction& a);
    void Send(const ScriptAction& a);
    void WaitFor(const std::function<bool()>& until, const std::string& what);
    int Fail(int line, const ScriptStop& stop);

    std::ostream& err_;
    int timeoutMs_;
    std::string scriptPath_;
    Transcript transcript_;
    ScriptedDialogs dialogs_;
    BoardView shown_;  // the host's view, for the transcript's status lines
    net::PosixNetwork network_;
    net::NetJoin join_;
    // Outcomes under the number that Click, Press or Check returned; no entry means that the host
    // has not answered yet.
    std::map<int, net::InputOutcome> results_;
    // True once a view has come since the latest joining.
    bool sawView_ = false;
};

void JoinRun::StateChanged() {
    switch (join_.state()) {
        case net::JoinState::Joined:
            transcript_.Line("joined side " + std::to_string(join_.side()));
            // Views from before this joining no longer count; Run and `drop` wait for a new one.
            sawView_ = false;
            break;
        case net::JoinState::Lost:
            transcript_.Line("lost");
            break;
        // An end by this player's own leaving gets no line here: Perform writes "left" itself, and
        // the end of the script is silent.
        case net::JoinState::Over:
            if (join_.end() == net::JoinEnd::GameOver) {
                transcript_.Line("over " + Quoted(join_.overText()));
            } else if (join_.end() == net::JoinEnd::HostClosed) {
                transcript_.Line("host closed");
            } else if (join_.end() != net::JoinEnd::Left) {
                transcript_.Line("stopped " + Quoted(join_.StateText()));
            }
            break;
        case net::JoinState::Idle:
        case net::JoinState::Connecting:
            break;
    }
}

// A timeout throws, so code after the call can rely on the condition. Callers include Over() in
// it, or a game that ends would keep them waiting until the time is up. `what` completes the
// sentence "waited 30 seconds for ...".
void JoinRun::WaitFor(const std::function<bool()>& until, const std::string& what) {
    if (!network_.Wait(until, timeoutMs_)) {
        throw ScriptStop{kFailed,
                         "waited " + std::to_string(timeoutMs_ / 1000) + " seconds for " + what};
    }
}

// Sends one input and waits for its outcome, so the next script line never overtakes it. A refusal
// is no failure: it gets its line in the transcript and the script goes on.
void JoinRun::Send(const ScriptAction& a) {
    using Kind = ScriptAction::Kind;
    // Input is given only while joined; a connection that is down gets the whole timeout to come
    // back.
    WaitFor([this] { return Over() || join_.state() == net::JoinState::Joined; },
            "the connection to come back");
    if (Over()) {
        return;
    }
    // A press without an index is sent with 0, but a check must have one, as its index is read
    // without a test.
    const int seq = a.kind == Kind::Click   ? join_.Click(a.x, a.y)
                    : a.kind == Kind::Press ? join_.Press(a.control, a.index.value_or(0))
                                            : join_.Check(*a.index, a.ticked);
    WaitFor(
        [&] {
            return Over() || results_.count(seq) != 0 || join_.state() != net::JoinState::Joined;
        },
        "the host to take the input");
    // The outcome is looked for first, so one that has arrived counts even if the connection fell
    // or the game ended right after it. Without one, the end of the game is accepted quietly and a
    // lost connection stops the script.
    if (results_.count(seq) == 0) {
        if (!Over()) {
            throw ScriptStop{kFailed, "the connection went down before the host took the input"};
        }
        return;
    }
    if (results_[seq] != net::InputOutcome::Refused) {
        return;
    }
    if (a.kind == Kind::Click) {
        transcript_.Line(RefusedClickLine(a.x, a.y));
    } else if (a.kind == Kind::Press) {
        transcript_.Line(RefusedControlLine(a.control, a.index));
    } else {
        transcript_.Line(RefusedControlLine("chkItems", a.index));
    }
}

void JoinRun::Perform(const ScriptAction& a) {
    using Kind = ScriptAction::Kind;
    switch (a.kind) {
        case Kind::Click:
        case Kind::Press:
        case Kind::Check:
            Send(a);
            return;
        case Kind::Answer:
            // New answers queue behind those not used yet. They have to be given before the input
            // that leads to the question, because Send returns only when that input is settled.
            dialogs_.answers.insert(dialogs_.answers.end(), a.answers.begin(), a.answers.end());
            return;
        case Kind::Input:
        case Kind::Random:
        case Kind::Tick:
            throw ScriptStop{kFailed, "\"" + a.text + "\" is the host's to give"};
        case Kind::Extra:
            break;
    }
    // The number of words is tested along with the keyword, so "leave now" ends in the usage error
    // instead of leaving.
    const std::string& keyword = a.words.at(0);
    if (keyword == "wait" && a.words.size() == 2 && a.words[1] == "turn") {
        WaitFor([this] { return Over() || join_.MyTurn(); }, "this player's turn");
    } else if (keyword == "leave" && a.words.size() == 1) {
        join_.Leave();
        transcript_.Line("left");
    } else if (keyword == "drop" && a.words.size() == 1) {
        // The line goes down as if cut; the joining side is back within the minute.
        join_.LoseConnection();
        // StateChanged clears sawView_ at the new joining, so being joined is not enough: the
        // host's view must have come again too.
        WaitFor([this] { return Over() || (join_.state() == net::JoinState::Joined && sawView_); },
                "the game to be joined again");
    } else {
        throw ScriptStop{kFailed, "usage: wait turn, leave or drop"};
    }
}

int JoinRun::Fail(int line, const ScriptStop& stop) {
    const std::string where = line == 0 ? "while joining" : "line " + std::to_string(line);
    err_ << "quillmark-cli: " << scriptPath_ << ": " << where << ": " << stop.message << '\n';
    return stop.exitStatus;
}

int JoinRun::Run(const std::string& address, int port, const std::string& code,
                 const std::string& scriptPath) {
    scriptPath_ = scriptPath;
    std::vector<ScriptAction> actions;
    std::string error;
    // The script is read before joining, so a faulty one never reaches the host.
    if (!ReadScript(scriptPath, {"wait", "leave", "drop"}, actions, error)) {
        err_ << "quillmark-cli: " << error << '\n';
        return kFailed;
    }
    join_.Join(address, port, code);
    try {
        WaitFor([this] { return Over() || (join_.state() == net::JoinState::Joined && sawView_); },
                "the host's answer");
    } catch (const ScriptStop& stop) {
        return Fail(0, stop);
    }
    // The wait also ends when joining has failed for good; no action has run then, so this is a
    // failure.
    if (Over()) {
        err_ << "quillmark-cli: " << join_.StateText() << '\n';
        return kFailed;
    }
    // A game that ends early leaves the remaining lines unplayed, and the run still counts as a
    // success.
    for (std::size_t k = 0; k < actions.size() && !Over(); ++k) {
        transcript_.Line("> " + actions[k].text);
        try {
            Perform(actions[k]);
        } catch (const ScriptStop& stop) {
            return Fail(actions[k].lineNumber, stop);
        }
        transcript_.CheckStatus();
    }
    join_.Leave();
    return kSuccess;
}

// The code is a secret: it comes from a file or the standard input, never
// from the command line, which every user of the machine can read.
bool ReadCode(const GameOptions& options, std::string& code, std::string& error) {
    const auto file = options.more.find("--code-file");
    std::string text;
    if (file != options.more.end()) {
        std::string reason;
        if (!RealFileSystem().ReadFile(file->second, 4096, text, reason)) {
            error = "cannot read the join code from " + file->second + ": " + reason;
            return false;
        }
    } else if (!std::getline(std::cin, text)) {
        error = "no join code on the standard input";
        return false;
    }
    // A file arrives whole, so the text is cut at its first line break; the \r takes care of
    // Windows line ends. Without a break all of it is kept.
    code = net::NormalizedCode(text.substr(0, text.find_first_of("\r\n")));
    if (code.empty()) {
        error = "the join code is empty";
        return false;
    }
    return true;
}

}  // namespace

int RunJoinCommand(const Args& args, std::ostream& out, std::ostream& err) {
    GameOptions options;
    auto error = ParseGameOptions(args, options, {"--code-file", "--timeout"});
    int port = 0, timeout = kDefaultWaitSeconds;
    if (!error) {
        error = NumberOption(options, "--timeout", 1, 3600, timeout);
    }
    // NumberOption looks a value up by its name, so the port operand is put under "port" in
    // options of its own to get the same range check.
    if (!error && options.positional.size() == 3) {
        GameOptions portOption;
        portOption.more["port"] = options.positional[1];
        error = NumberOption(portOption, "port", 1, 65535, port);
    }
    // ParseGameOptions also accepts the seed, JSON and settings options; here they lead to the
    // usage text.
    if (error || options.positional.size() != 3 || options.seed || options.json ||
        options.settings) {
        if (error) {
            err << "quillmark-cli join: " << *error << '\n';
        }
        err << kUsageLine;
        return kUsage;
    }
    std::string code, problem;
    // Read only after the usage checks, so a wrong command line takes nothing from the standard
    // input.
    if (!ReadCode(options, code, problem)) {
        err << "quillmark-cli join: " << problem << '\n';
        return kFailed;
    }
    JoinRun run(out, err, timeout * 1000);
    return run.Run(options.positional[0], port, code, options.positional[2]);
}

}  // namespace qm::cli
