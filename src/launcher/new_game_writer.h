#pragma once

#include <functional>
#include <string>

#include "launcher/game_folder.h"

namespace qm {

// What the wizard hands to the game-file writer: the new-game form's three
// lines and the path it goes to.
struct NewGameFile {
    std::string path;
    std::string code;
    std::string name1;
    bool computer1 = false;
    std::string name2;
    bool computer2 = false;
};

// Creates or replaces the file; says why when it could not.
using NewGameWriter = std::function<FileOutcome(const NewGameFile&)>;

}  // namespace qm
