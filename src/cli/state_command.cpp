/*
 * Loads one saved game with nobody to answer questions and prints its state as JSON.
 */
#include "board/board_input.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/scripted_dialogs.h"
#include "cli/state_json.h"
#include "core/escaped_text.h"

namespace qm::cli {
namespace {

constexpr const char* kUsageLine =
    "usage: quillmark-cli state [--seed S] [--settings FILE] FILE --json\n";

}  // namespace

int RunStateCommand(const Args& args, std::ostream& out, std::ostream& err) {
    GameOptions options;
    if (auto error = ParseGameOptions(args, options)) {
        err << "quillmark-cli state: " << *error << '\n' << kUsageLine;
        return kUsage;
    }
    // --json is required although it is parsed as an option, since JSON is the only form written
    // here.
    if (options.positional.size() != 1 || !options.json) {
        err << kUsageLine;
        return kUsage;
    }
    const std::string& path = options.positional[0];
    // A question that needs a real answer throws ScriptStop out of OpenGame, which the catch below
    // turns into kFailed. Nothing has been written to `out` by then.
    UnattendedDialogs dialogs;
    CliSession session(
        options, dialogs, [](const std::string&) {}, [](bool) {});
    session.HandOver(path);
    try {
        OpenGame(session.w);
    } catch (const ScriptStop& stop) {
        err << "quillmark-cli: cannot load " << EscapedText(path) << ": "
            << EscapedText(stop.message) << '\n';
        return kFailed;
    }
    out << StateToJson(session.w).dump(1) << '\n';
    return kSuccess;
}

}  // namespace qm::cli
