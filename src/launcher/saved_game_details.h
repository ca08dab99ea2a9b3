#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qm {

// What the launcher shows beside a saved game, so that games can be told
// apart without opening them. The file is only read, never changed.
struct SavedGameDetails {
    bool readable = false;
    std::string problem;   // why the file does not read as a game
    std::string scenario;  // "Gorsehold"
    std::string players;   // "Ann (brightpaw) against Bob (darkpaw, computer)"
    std::string turn;      // "Ann's turn"
    // When the file was last written, in seconds since 1970 (UTC).
    std::optional<std::int64_t> savedAt;
    friend bool operator==(const SavedGameDetails&, const SavedGameDetails&) = default;
};

// Reads the game file at `path` as a load reads it, as far as the launcher
// needs: the scenario, the players, whose turn it is.
SavedGameDetails ReadSavedGameDetails(const std::string& path);

}  // namespace qm
