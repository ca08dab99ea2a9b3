#pragma once

#include <string>
#include <vector>

namespace qm {

// Success, or why a file operation failed, in words for the player.
struct FileOutcome {
    bool ok = true;
    std::string reason;
};

// The game files ("*.qmk", any case of the extension) of a folder, sorted
// as a person reads a list.
struct GameFolderListing {
    enum class State { Listed, Missing, Unreadable };
    State state = State::Listed;
    std::vector<std::string> names;
};

GameFolderListing ListGameFiles(const std::string& folder);
bool GameFileExists(const std::string& path);
// Makes the folder and its parents when they are not there yet.
FileOutcome MakeGameFolder(const std::string& folder);
FileOutcome DeleteGameFile(const std::string& path);

// folder + "/" + fileName, without doubling a separator the folder ends in.
std::string GamePathIn(const std::string& folder, const std::string& fileName);

}  // namespace qm
