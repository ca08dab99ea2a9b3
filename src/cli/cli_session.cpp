/*
 * Reads the options shared by the commands that open a game and builds the session such a command
 * works with. Parsing sorts the words into known options, a command's own options and positional
 * words, and stops at the first error with its text. The session then picks its settings store and
 * seed from the result. Handing over a path only records it in the game state; nothing is loaded
 * here.
 */
#include "cli/cli_session.h"

#include <charconv>
#include <filesystem>

#include "core/escaped_text.h"
#include "files/file_system.h"

namespace qm::cli {

std::optional<std::string> ParseGameOptions(const Args& args, GameOptions& out,
                                            const std::set<std::string>& more) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A command's own options are matched first. The next word is taken as the value whatever
        // it looks like, and a repeated option keeps its last value.
        if (more.count(arg) != 0) {
            if (i + 1 == args.size()) {
                return arg + " needs a value";
            }
            out.more[arg] = args[++i];
        } else if (arg == "--json") {
            out.json = true;
        } else if (arg == "--seed" || arg == "--settings") {
            if (i + 1 == args.size()) {
                return arg + " needs a value";
            }
            const std::string& value = args[++i];
            if (arg == "--settings") {
                out.settings = value;
                continue;
            }
            std::uint64_t seed = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            // The number must use up the whole text: "12x" stops at the x, and an empty text, "-1"
            // or a number beyond 64 bits is refused as well.
            if (ec != std::errc() || end != value.data() + value.size()) {
                return "--seed needs a whole number, not '" + EscapedText(value) + "'";
            }
            out.seed = seed;
        } else if (arg.size() > 2 && arg.rfind("--", 0) == 0) {
            return "unknown option '" + EscapedText(arg) + "'";
        } else {
            out.positional.push_back(arg);
        }
    }
    return std::nullopt;
}

namespace {

std::unique_ptr<SettingsStore> SettingsOf(const GameOptions& options) {
    if (options.settings) {
        return std::make_unique<IniSettingsStore>(*options.settings);
    }
    return std::make_unique<MemorySettingsStore>();
}

}  // namespace

// An option that was not given is no error and leaves `value` alone, so the caller's default
// stands. It is also untouched when the text is refused.
std::optional<std::string> NumberOption(const GameOptions& options, const std::string& name,
                                        int low, int high, int& value) {
    const auto it = options.more.find(name);
    if (it == options.more.end()) {
        return std::nullopt;
    }
    const std::string& text = it->second;
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < low || n > high) {
        return name + " needs a whole number from " + std::to_string(low) + " to " +
               std::to_string(high) + ", not '" + text + "'";
    }
    value = n;
    return std::nullopt;
}

// Members are built in the order the class declares them, not the order written here. The window
// uses the others, so it must stay declared after them.
CliSession::CliSession(const GameOptions& options, Dialogs& dialogs,
                       std::function<void(const std::string&)> onHelp,
                       std::function<void(bool)> onLauncher)
    : settings(SettingsOf(options)),
      help(std::move(onHelp)),
      program(std::move(onLauncher)),
      w({dialogs, random, *settings, platform, help, fileTypes, program, RealFileSystem()}) {
    if (options.seed) {
        random.FixSeed(*options.seed);
    }
}

// The title is the path's last part: "games/a.txt" gives "a.txt".
void CliSession::HandOver(const std::string& path) {
    w.g.FileTitle = std::filesystem::path(path).filename().string();
    w.g.GamePath = path;
    w.g.ScenarioId = 0;
}

}  // namespace qm::cli
