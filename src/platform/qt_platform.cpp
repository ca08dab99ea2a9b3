/*
 * Answers questions about the user and the file system from the password database, the environment
 * and Qt.
 */
#include "platform/qt_platform.h"

#include <pwd.h>
#include <unistd.h>

#include <QFileInfo>
#include <QStandardPaths>
#include <vector>

#include "platform/qt_text.h"

namespace qm::platform {

// The account's own name, not what the environment claims.
std::string QtPlatform::LoginName() {
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    // The entry's strings live in the local buffer, so the name is copied out by the return.
    // Without an entry, USER is used, and LOGNAME if USER is not set.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_name != nullptr) {
        return found->pw_name;
    }
    return FromQ(qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME")));
}

std::string QtPlatform::UserDataFolder() {
    return FromQ(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool QtPlatform::IsFolderWritable(const std::string& folder) {
    const QFileInfo info(ToQ(folder));
    // A path that is missing or names a file gives false.
    return info.isDir() && info.isWritable();
}

}  // namespace qm::platform
