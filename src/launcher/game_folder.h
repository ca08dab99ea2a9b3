#pragma once

#include <functional>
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
// Why a folder that is not there yet cannot be made, in words for the
// player; "" when it can. The nearest part of its path that exists must be
// a folder that writable says the user may write to.
std::string WhyFolderCannotBeMade(const std::string& folder,
                                  const std::function<bool(const std::string&)>& writable);
// Whether the user may make and change files in folder (root may anywhere).
bool FolderWritable(const std::string& folder);
// Makes the folder and its parents when they are not there yet.
FileOutcome MakeGameFolder(const std::string& folder);
FileOutcome DeleteGameFile(const std::string& path);

// folder + "/" + fileName, without doubling a separator the folder ends in.
std::string GamePathIn(const std::string& folder, const std::string& fileName);

}  // namespace qm
