/*
 * Lists the built-in scenarios and prints the opening state of one of them as JSON. The second
 * command builds a board window on quiet ports and an empty file system, sets the scenario up on a
 * cleared board, draws it and serialises the window, so no game file is needed.
 */
#include <charconv>
#include <iomanip>

#include "board_state/board_window.h"
#include "cli/commands.h"
#include "cli/state_json.h"
#include "core/escaped_text.h"
#include "core/ports/queued_random.h"
#include "core/ports/quiet_ports.h"
#include "files/empty_file_system.h"
#include "scenarios/scenario_catalogue.h"

namespace qm::cli {

int RunScenariosCommand(const Args& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "usage: quillmark-cli scenarios\n";
        return kUsage;
    }
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        // The result is dereferenced at once, which relies on each id from 1 to kScenarioCount
        // being in the catalogue.
        const ScenarioDefinition* s = FindScenario(id);
        // The id is widened to int because a std::uint8_t would be printed as a character. The
        // width applies to one item, but std::left stays in force, so std::right restores the
        // alignment for the next row's number.
        out << std::setw(2) << int{id} << "  " << std::left << std::setw(4) << s->code << std::right
            << "  " << s->title << '\n';
    }
    return kSuccess;
}

int RunScenarioCommand(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2 || args[1] != "--json") {
        err << "usage: quillmark-cli scenario N --json\n";
        return kUsage;
    }
    int id = -1;
    const std::string& text = args[0];
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole argument must be a number, so 3x is refused like 0. This range also makes the
    // narrowing cast below lossless.
    if (ec != std::errc() || end != text.data() + text.size() || id < 1 || id > kScenarioCount) {
        err << "quillmark-cli: no scenario '" << EscapedText(text) << "' (1.." << kScenarioCount
            << ")\n";
        return kFailed;
    }
    QuietPorts quiet;
    QueuedRandom random(1);
    EmptyFileSystem files;
    BoardWindow w({quiet, random, quiet, quiet, quiet, quiet, quiet, files});
    // The order matters: the scenario is placed on the cleared board, and drawing comes last,
    // before the state is read out.
    ClearBoard(w.g, w.v);
    InitTerrainRules(w.g.TerrainRules);
    w.g.ScenarioId = static_cast<std::uint8_t>(id);
    SetUpScenario(w.g, w.v, w.g.ScenarioId);
    DrawBoard(w.v, w.g);
    out << StateToJson(w).dump(1) << '\n';
    return kSuccess;
}

}  // namespace qm::cli
