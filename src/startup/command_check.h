#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "startup/startup_form.h"

namespace qm {

// The game a command line names.
struct CommandLineGame {
    bool named = false;  // false: nothing was named, the launcher comes up
    std::string FileTitle;
    std::string GamePath;
};

// A command line in double quotes loses its first and last character; the
// file title is the part after the last backslash or slash.
CommandLineGame ReadCommandLine(std::string_view commandLine);

// The program's arguments after its own name, joined by blanks, as one
// command line.
std::string CommandLineOf(const std::vector<std::string>& arguments);

// Opens the named game on the board, or shows the launcher; the start-up
// form is done either way.
void CommandCheck(StartupForm& f);

}  // namespace qm
