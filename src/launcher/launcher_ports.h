#pragma once

#include <functional>
#include <string>

#include "core/ports/platform.h"
#include "core/ports/settings_store.h"
#include "files/file_system.h"
#include "launcher/new_game_writer.h"

namespace qm {

// The default folder as the settings hold it now: asked afresh every time,
// since the board's Options menu may have changed it since.
std::function<std::string()> SettingsDefaultPath(SettingsStore& settings, Platform& platform);

// The new-game form of a game file, written whole or not at all.
NewGameWriter GameFileNewGameWriter(FileSystem& files);

}  // namespace qm
