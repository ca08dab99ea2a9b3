#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board_state/board_window.h"
#include "cli/cli_ports.h"
#include "cli/commands.h"
#include "core/ports/queued_random.h"

namespace qm::cli {

// The options shared by the commands that open a game.
struct GameOptions {
    std::optional<std::uint64_t> seed;    // --seed S
    bool json = false;                    // --json
    std::optional<std::string> settings;  // --settings FILE
    std::vector<std::string> positional;
};

// An error message, or nothing when `out` was filled.
std::optional<std::string> ParseGameOptions(const Args& args, GameOptions& out);

// A board window with the tool's own ports.
class CliSession {
  public:
    CliSession(const GameOptions& options, Dialogs& dialogs,
               std::function<void(const std::string&)> onHelp,
               std::function<void(bool)> onLauncher);

    // Hands the game file over as the start-up does with a command line.
    void HandOver(const std::string& path);

    QueuedRandom random;
    CliPlatform platform;
    std::unique_ptr<SettingsStore> settings;
    CliFileTypes fileTypes;
    CliHelp help;
    CliProgram program;
    BoardWindow w;
};

}  // namespace qm::cli
