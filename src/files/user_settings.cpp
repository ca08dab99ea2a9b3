#include "files/user_settings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "files/windows_1252.h"

namespace qm {
namespace {

constexpr std::size_t kLoginNameLimit = 255;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Asking whether the name exists fails only for a name that cannot be a
// path at all (too long, looping links, an embedded NUL).
bool CanProbe(const std::string& name) {
    if (name.find('\0') != std::string::npos) {
        return false;
    }
    std::error_code ec;
    (void)std::filesystem::exists(name, ec);
    return !ec;
}

}  // namespace

std::string UserKeyOf(std::string_view loginName) {
    const std::string name = Utf8Prefix(loginName, kLoginNameLimit);
    std::string key;
    std::size_t pos = 0;
    while (pos < name.size()) {
        const char32_t c = NextUtf8Char(name, pos);
        const auto byte = c == kInvalidChar ? std::nullopt : Windows1252ByteOf(c);
        const int product = (byte ? *byte : '?') * kUserKeyMultiplier;
        std::string group = std::to_string(product);
        group.insert(0, 4 - group.size(), '0');
        key += group;
    }
    std::reverse(key.begin(), key.end());
    return key;
}

std::string UserKey(Platform& platform) {
    return UserKeyOf(platform.LoginName());
}

std::string FallbackFolder(Platform& platform) {
    const std::string user = platform.UserDataFolder();
    std::error_code ec;
    std::filesystem::create_directories(user, ec);  // a later save reports what fails
    return user;
}

std::string DefaultPath(SettingsStore& settings, Platform& platform) {
    const auto stored = settings.Read(kSettingsApplication, kFilepathSection, UserKey(platform));
    // An empty value would put games in whatever folder the program runs in.
    if (!stored || stored->empty() || !CanProbe(*stored)) {
        return FallbackFolder(platform);
    }
    return *stored;
}

bool StoreDefaultPath(SettingsStore& settings, Platform& platform, const std::string& folder) {
    return settings.Write(kSettingsApplication, kFilepathSection, UserKey(platform), folder);
}

bool ReadSummaryOption(SettingsStore& settings, Platform& platform) {
    const auto stored = settings.Read(kSettingsApplication, kSummarySection, UserKey(platform));
    // Only a value that says "False" in some spelling turns the option off.
    return !(stored && EqualsIgnoringCase(*stored, "False"));
}

bool StoreSummaryOption(SettingsStore& settings, Platform& platform, bool value) {
    return settings.Write(kSettingsApplication, kSummarySection, UserKey(platform),
                          value ? "True" : "False");
}

std::string PathInFolder(const std::string& folder, const std::string& fileName) {
    if (folder.empty() || folder.back() == '/') {
        return folder + fileName;
    }
    return folder + "/" + fileName;
}

}  // namespace qm
