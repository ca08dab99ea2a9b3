/*
 * Turns the words of a command line into one call of a command function and hands back its exit
 * status. The first word is looked up in a table of functions that share one signature, and the
 * words after it go to the function found. A request for help, no words at all and an unknown
 * command are answered here with the usage text. Error output passes through an escaping stream
 * for the whole run, while normal output goes out as the command writes it.
 */
#include <functional>
#include <map>

#include "cli/commands.h"
#include "cli/escaping_stream.h"
#include "core/escaped_text.h"

namespace qm::cli {
namespace {

constexpr const char* kUsageText =
    "usage: quillmark-cli COMMAND [ARGS]\n"
    "commands:\n"
    "  scenarios                         list the scenarios (id, code, title)\n"
    "  scenario N --json                 the state right after setting up scenario N\n"
    "  state [--seed S] [--settings F] FILE --json\n"
    "                                    the state after loading a game file\n"
    "  new-game FILE CODE NAME1 COMPUTER1 NAME2 COMPUTER2\n"
    "                                    write a new-game file as the launcher does\n"
    "  play [--seed S] [--json] [--settings F] FILE SCRIPT\n"
    "                                    run a script of user actions on a game\n"
    "  host [OPTIONS] FILE SCRIPT        host a game for a player on another machine\n"
    "  join [OPTIONS] ADDRESS PORT SCRIPT\n"
    "                                    join a hosted game (the code on standard input)\n"
    "  selfplay [OPTIONS]                computer against computer\n"
    "  help-pages OUTDIR                 write the item-details help pages\n"
    "see docs/cli.md\n";

}  // namespace

namespace {

int RunCommand(const Args& args, std::ostream& out, std::ostream& err) {
    using Command = std::function<int(const Args&, std::ostream&, std::ostream&)>;
    // Built on the first call and kept; a new command needs an entry here and a line in the usage
    // text.
    static const std::map<std::string, Command> kCommands = {
        {"scenarios", RunScenariosCommand},
        {"scenario", RunScenarioCommand},
        {"state", RunStateCommand},
        {"new-game", RunNewGameCommand},
        {"play", RunPlayCommand},
        {"host", RunHostCommand},
        {"join", RunJoinCommand},
        {"selfplay", RunSelfplayCommand},
        {"help-pages", RunHelpPagesCommand},
    };
    // Asking for help is a success on standard output; giving no command prints the same text as
    // an error, with status 2. Testing for empty first also keeps args[0] valid here and below.
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        (args.empty() ? err : out) << kUsageText;
        return args.empty() ? kUsage : kSuccess;
    }
    const auto it = kCommands.find(args[0]);
    if (it == kCommands.end()) {
        err << "quillmark-cli: unknown command '" << EscapedText(args[0]) << "'\n" << kUsageText;
        return kUsage;
    }
    // At least the name is present here, so begin() + 1 is valid; for "state" alone the command
    // gets an empty list.
    return it->second(Args(args.begin() + 1, args.end()), out, err);
}

}  // namespace

// Every message on standard error may quote a file, a path or an argument.
int RunCli(const Args& args, std::ostream& out, std::ostream& err) {
    // Lives until the command has returned; its destructor then passes on a last line that has no
    // line break.
    EscapingStream escaped(err);
    return RunCommand(args, out, escaped);
}

}  // namespace qm::cli
