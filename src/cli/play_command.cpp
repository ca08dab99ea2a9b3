/*
 * Checks the command line for exactly two positional arguments, the game file and then the script,
 * and hands them to a ScriptRun, whose result becomes the exit status.
 */
#include "cli/commands.h"
#include "cli/script_run.h"

namespace qm::cli {
namespace {

constexpr const char* kUsageLine =
    "usage: quillmark-cli play [--seed S] [--json] [--settings FILE] FILE SCRIPT\n";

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
    // The run keeps a reference to options, so options must outlive it.
    ScriptRun run(options, out, err);
    return run.Run(options.positional[0], options.positional[1]);
}

}  // namespace qm::cli
