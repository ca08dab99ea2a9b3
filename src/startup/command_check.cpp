/*
 * Reads the game path the program was started with and decides what comes up next. The program's
 * arguments can be joined into one line, a path is read out of such a line, and the start-up
 * form's own line settles whether the board opens or the launcher appears.
 */
#include "startup/command_check.h"

namespace qm {

CommandLineGame ReadCommandLine(std::string_view commandLine) {
    std::string path(commandLine);
    if (!path.empty() && path.front() == '"') {
        // A lone quote leaves nothing rather than reading past the text.
        path = path.size() >= 2 ? path.substr(1, path.size() - 2) : "";
    }
    if (path.empty()) {
        return {};
    }
    const auto separator = path.find_last_of("\\/");
    CommandLineGame game;
    game.named = true;
    // "C:\games\first.sav" gives the title "first.sav"; a path with no separator is its own title.
    game.FileTitle = separator == std::string::npos ? path : path.substr(separator + 1);
    game.GamePath = path;
    return game;
}

std::string CommandLineOf(const std::vector<std::string>& arguments) {
    std::string line;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (i > 1) {
            line += ' ';
        }
        line += arguments[i];
    }
    return line;
}

void CommandCheck(StartupForm& f) {
    // Closed is set before the host is called, so a button press that arrives during that call is
    // answered with Closed.
    f.closed = true;
    f.v.shown = false;
    const CommandLineGame game = ReadCommandLine(f.CommandLine);
    if (!game.named) {
        f.ports.host->ShowLauncher();
        return;
    }
    f.ports.host->OpenBoard(game.FileTitle, game.GamePath, 0);
}

}  // namespace qm
