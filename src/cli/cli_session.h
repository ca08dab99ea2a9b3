#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
    std::map<std::string, std::string> more;  // a command's own --NAME VALUE
};

// An error message, or nothing when `out` was filled. `more` names the
// command's own options that take a value.
std::optional<std::string> ParseGameOptions(const Args& args, GameOptions& out,
                                            const std::set<std::string>& more = {});
// The whole number of option `name`, within low..high, or the error text.
std::optional<std::string> NumberOption(const GameOptions& options, const std::string& name,
                                        int low, int high, int& value);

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
