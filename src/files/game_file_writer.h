#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "files/file_system.h"

namespace qm {

// Each function returns why the file cannot be made, in words for the
// player, or nothing when `bytes` holds it. A name longer than its field is
// cut to the field; a name the code page cannot hold is refused, never
// mangled.

// The full form: scenario code, players, turn, counts, positions and the
// scenario's special squares.
std::optional<std::string> FormatGameFile(const GameState& g, std::string& bytes);
// The new-game form: scenario code, players and CurrentSide 0.
std::optional<std::string> FormatNewGameFile(std::string_view code, const std::string& name1,
                                             bool computer1, const std::string& name2,
                                             bool computer2, std::string& bytes);

// Both write atomically; false with a reason.
bool WriteGameFile(FileSystem& fs, const GameState& g, const std::string& path,
                   std::string& reason);
bool WriteNewGameFile(FileSystem& fs, const std::string& path, std::string_view code,
                      const std::string& name1, bool computer1, const std::string& name2,
                      bool computer2, std::string& reason);

}  // namespace qm
