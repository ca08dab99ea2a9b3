/*
 * Runs a play script on a game that a second person joins over the network. RunHostCommand turns
 * the arguments into host options and a HostRun; the base class loads the game and calls Started,
 * which opens the host before the first script line runs. From then on calls go both ways: script
 * lines and board events reach host_, and host_ reports joins, refusals and remote input through
 * the HostWatcher overrides, which write them to the transcript.
 */
#include "cli/commands.h"
#include "cli/script_run.h"
#include "cli/transcript_lines.h"
#include "net/net_host.h"
#include "net/posix_network.h"

namespace qm::cli {
namespace {

constexpr const char* kUsageLine =
    "usage: quillmark-cli host [--seed S] [--json] [--settings FILE] [--listen ADDRESS]\n"
    "                          [--port P] [--side N] [--timeout SECONDS] FILE SCRIPT\n";

// Malformed leaves the switch by break and shares the last return. With no default label, a
// compiler can warn when a new reason has no case here.
const char* ReasonWord(net::RejectReason reason) {
    switch (reason) {
        case net::RejectReason::Code:
            return "code";
        case net::RejectReason::Version:
            return "version";
        case net::RejectReason::Tries:
            return "tries";
        case net::RejectReason::Malformed:
            break;
    }
    return "malformed";
}

// A script on a hosted game: the host's own lines as in `play`, and lines
// that wait for the joining player, whose input and answers show in the
// transcript as they come.
class HostRun : public ScriptRun, private net::HostWatcher {
  public:
    // The ScriptRun base is built before the members, so w() already refers to a live board when
    // host_ takes it.
    HostRun(const GameOptions& options, std::ostream& out, std::ostream& err,
            net::HostOptions hosting, int timeoutMs)
        : ScriptRun(options, out, err),
          hosting_(std::move(hosting)),
          timeoutMs_(timeoutMs),
          host_(w(), network_, *this) {}

  private:
    std::set<std::string> ExtraKeywords() const override {
        return {"wait", "take-over", "computer-plays"};
    }

    void Started() override {
        std::string reason;
        if (!host_.Start(hosting_, reason)) {
            throw ScriptStop{kFailed, "cannot host the game: " + reason};
        }
        // The port is asked of host_, since hosting_.port is 0 unless --port named one.
        transcript().Line("hosting " + Quoted(hosting_.address) + " " +
                          std::to_string(host_.Port()) + " " + Quoted(host_.Code()) + " side " +
                          std::to_string(hosting_.remoteSide));
        // The joining player needs the port and code while the script waits, so the line must not
        // sit in a buffer until the run ends.
        transcript().Flush();
    }

    void PerformExtra(const ScriptAction& a) override {
        const std::string& keyword = a.words.at(0);
        if (keyword == "take-over" || keyword == "computer-plays") {
            if (a.words.size() != 1) {
                throw ScriptStop{kFailed, "usage: " + keyword};
            }
            keyword == "take-over" ? host_.TakeOver() : host_.HandToComputer();
            return;
        }
        // Only "wait" gets this far. A missing or surplus word leaves `what` empty, which ends in
        // the usage error below.
        const std::string what = a.words.size() == 2 ? a.words[1] : "";
        std::function<bool()> until;
        if (what == "join") {
            until = [this] { return host_.Connected(); };
        } else if (what == "turn") {
            // Over() is part of the condition so that a game ending during the remote side's turn
            // also ends the wait.
            until = [this] { return Over() || w().g.CurrentSide != host_.RemoteSide(); };
        } else if (what == "drop") {
            until = [this] { return !host_.Connected(); };
        } else {
            throw ScriptStop{kFailed, "usage: wait join|turn|drop"};
        }
        if (!network_.Wait(until, timeoutMs_)) {
            throw ScriptStop{kFailed, "waited " + std::to_string(timeoutMs_ / 1000) +
                                          " seconds for the other player (" + what + ")"};
        }
    }

    void AfterEvent() override { host_.AfterEvent(); }

    // The status is checked after the event has run, so a change it made is reported; the result
    // goes back untouched.
    InputResult Deliver(const std::function<InputResult()>& event) override {
        const InputResult r = event();
        transcript().CheckStatus();
        return r;
    }
    void Joined(const std::string& peer) override { transcript().Line("joined " + Quoted(peer)); }
    void Rejected(const std::string&, net::RejectReason reason) override {
        transcript().Line(std::string("rejected ") + ReasonWord(reason));
    }
    void Dropped(const std::string& reason) override {
        transcript().Line("dropped " + Quoted(reason));
    }
    void RemoteInputStarts(const net::RemoteInput& input) override {
        transcript().Line("remote " + InputLine(input));
    }
    // An accepted input has only the line written at its start; a refused one gets this second
    // line.
    void RemoteInputDone(const net::RemoteInput& input, InputResult result) override {
        if (result == InputResult::Refused) {
            transcript().Line("remote " + RefusedLine(input));
        }
    }
    void Waiting(bool waiting, const MessageRequest&) override {
        if (waiting) {
            transcript().CheckStatus();
        }
    }
    void NoAnswer(const MessageRequest&) override {
        transcript().Line("stopped \"no answer from the other player\"");
    }
    void RemoteAnswered(const MessageRequest& request, Answer answer) override {
        transcript().Line("remote " + MessageLine(request, answer));
    }

    net::HostOptions hosting_;
    int timeoutMs_;
    // Members are built in declaration order, so network_ must stand above host_, whose
    // constructor takes it; it is also destroyed after host_.
    net::PosixNetwork network_;
    net::NetHost host_;
};

}  // namespace

int RunHostCommand(const Args& args, std::ostream& out, std::ostream& err) {
    GameOptions options;
    auto error = ParseGameOptions(args, options, {"--listen", "--port", "--side", "--timeout"});
    net::HostOptions hosting;
    hosting.program = QM_VERSION;
    int port = 0, side = 2, timeout = kDefaultWaitSeconds;
    // The loop stops reading numbers at the first error, so that one is reported. The variables
    // keep their defaults until NumberOption writes through the pointer.
    for (const auto& [name, low, high, value] :
         {std::tuple<const char*, int, int, int*>{"--port", 0, 65535, &port},
          {"--side", 1, 2, &side},
          {"--timeout", 1, 3600, &timeout}}) {
        if (!error) {
            error = NumberOption(options, name, low, high, *value);
        }
    }
    if (error || options.positional.size() != 2) {
        if (error) {
            err << "quillmark-cli host: " << *error << '\n';
        }
        err << kUsageLine;
        return kUsage;
    }
    if (const auto it = options.more.find("--listen"); it != options.more.end()) {
        hosting.address = it->second;
    }
    hosting.port = port;
    hosting.remoteSide = static_cast<std::uint8_t>(side);
    // One --timeout rules both the host's wait for an answer and the script's wait lines. The
    // largest value, 3600, gives 3600000 ms, which fits an int.
    hosting.answerWaitMs = timeout * 1000;
    // ScriptRun keeps a reference to `options`, so they must outlive `run`.
    HostRun run(options, out, err, hosting, timeout * 1000);
    return run.Run(options.positional[0], options.positional[1]);
}

}  // namespace qm::cli
