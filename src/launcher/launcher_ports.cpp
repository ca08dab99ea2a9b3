/*
 * Builds the launcher's ports for the default folder and for writing a new game, by wrapping the
 * file code in closures.
 */
#include "launcher/launcher_ports.h"

#include "files/game_file_writer.h"
#include "files/reason_text.h"
#include "files/user_settings.h"

namespace qm {

std::function<std::string()> SettingsDefaultPath(SettingsStore& settings, Platform& platform) {
    // Both are held by reference and must outlive the returned function.
    return [&settings, &platform] { return DefaultPath(settings, platform); };
}

NewGameWriter GameFileNewGameWriter(FileSystem& files) {
    // The file system is held by reference and must outlive the writer.
    return [&files](const NewGameFile& f) {
        std::string reason;
        if (!WriteNewGameFile(files, f.path, f.code, f.name1, f.computer1, f.name2, f.computer2,
                              reason)) {
            return FileOutcome{false, AsSentence(reason)};
        }
        return FileOutcome{};
    };
}

}  // namespace qm
