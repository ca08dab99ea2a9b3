/*
 * Lists, creates and deletes what is in a game folder, and turns what goes wrong into a state or a
 * sentence for the player. The filesystem queries take an error_code, so an ordinary failure comes
 * back as a value and not as an exception.
 */
#include "launcher/game_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;

// The char of a non-ASCII byte can be negative, and tolower is undefined for that, hence the cast.
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool HasGameExtension(const std::string& name) {
    constexpr std::string_view kExtension = ".qmk";
    if (name.size() < kExtension.size()) {
        return false;
    }
    const std::string_view tail = std::string_view(name).substr(name.size() - kExtension.size());
    // Only the name's side is lowered, so kExtension must stay in lower case.
    return std::equal(tail.begin(), tail.end(), kExtension.begin(),
                      [](char a, char b) { return Lower(a) == b; });
}

// Compares without regard to case and uses byte order only to break a tie, so the result does not
// depend on the order the folder was read in: "A.qmk" comes before "a.qmk", as 'A' is 65 and 'a'
// is 97.
bool ReadsBefore(const std::string& a, const std::string& b) {
    const bool less = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) < Lower(y); });
    const bool more = std::lexicographical_compare(
        b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) { return Lower(x) < Lower(y); });
    return less || (!more && a < b);
}

}  // namespace

GameFolderListing ListGameFiles(const std::string& folder) {
    GameFolderListing listing;
    std::error_code ec;
    if (folder.empty() || !fs::exists(folder, ec)) {
        listing.state = GameFolderListing::State::Missing;
        return listing;
    }
    fs::directory_iterator it(folder, ec);
    if (ec) {
        listing.state = GameFolderListing::State::Unreadable;
        return listing;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Kept apart from ec, which must still tell after the loop whether increment failed; a
        // failed increment also ends the loop.
        std::error_code typeError;
        if (HasGameExtension(name) && it->is_regular_file(typeError)) {
            listing.names.push_back(name);
        }
    }
    if (ec) {
        listing.state = GameFolderListing::State::Unreadable;
        listing.names.clear();
        return listing;
    }
    std::sort(listing.names.begin(), listing.names.end(), ReadsBefore);
    return listing;
}

std::string WhyFolderCannotBeMade(const std::string& folder,
                                  const std::function<bool(const std::string&)>& writable) {
    if (folder.empty()) {
        return "No default folder is set.";
    }
    std::error_code ec;
    fs::path existing = fs::absolute(folder, ec);
    while (!existing.empty() && !fs::exists(existing, ec)) {
        // The root is its own parent, so without this test the climb would never end.
        if (existing == existing.parent_path()) {
            return "";
        }
        existing = existing.parent_path();
    }
    if (!fs::is_directory(existing, ec)) {
        return existing.string() + " is a file, not a folder.";
    }
    if (!writable(existing.string())) {
        return "You may not make folders in " + existing.string() + ".";
    }
    return "";
}

bool FolderWritable(const std::string& folder) {
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

bool GameFileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

FileOutcome MakeGameFolder(const std::string& folder) {
    if (folder.empty()) {
        return {false, "No default folder is set."};
    }
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        return {};
    }
    fs::create_directories(folder, ec);
    if (ec) {
        return {false, ec.message()};
    }
    return {};
}

FileOutcome DeleteGameFile(const std::string& path) {
    std::error_code ec;
    // Looks at a link itself, so a dangling link can still be deleted and a link to a folder does
    // not count as a folder; remove then takes the link, not its target.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) {
        return {false, "The file is no longer there."};
    }
    // Needed because remove would also delete an empty folder.
    if (fs::is_directory(status)) {
        return {false, "It is a folder, not a game file."};
    }
    // remove returns false without an error when the file vanished after the check above.
    if (!fs::remove(path, ec) || ec) {
        return {false, ec ? ec.message() : "The file is no longer there."};
    }
    return {};
}

std::string GamePathIn(const std::string& folder, const std::string& fileName) {
    if (!folder.empty() && folder.back() == '/') {
        return folder + fileName;
    }
    return folder + "/" + fileName;
}

}  // namespace qm
