/*
 * Judges from environment variables alone whether a window could be opened, and words the reason
 * when it could not. NoDisplayReason reads them through the lookup it is handed, so a substitute
 * can take the place of the real environment that ProcessEnvironment wraps. One usable platform in
 * the list is enough.
 */
#include "platform/display_presence.h"

#include <cstdlib>
#include <sstream>

namespace qm::platform {
namespace {

bool IsSet(const EnvironmentLookup& env, const char* name) {
    const auto value = env(name);
    return value && !value->empty();
}

// One platform of QT_QPA_PLATFORM's list ("xcb", "wayland-egl",
// "offscreen:configfile=F"): can it open a window with this environment?
bool CanTry(const std::string& entry, const EnvironmentLookup& env) {
    // Without a colon, find gives npos and substr keeps the whole entry.
    const std::string name = entry.substr(0, entry.find(':'));
    if (name == "xcb") {
        return IsSet(env, "DISPLAY");
    }
    // A prefix match, so "wayland" and "wayland-egl" are treated alike.
    if (name.rfind("wayland", 0) == 0) {
        return IsSet(env, "WAYLAND_DISPLAY");
    }
    return !name.empty();  // offscreen, vnc, eglfs, ... need no display server
}

}  // namespace

std::optional<std::string> NoDisplayReason(const EnvironmentLookup& env) {
    const std::string platforms = env("QT_QPA_PLATFORM").value_or("");
    if (platforms.empty()) {
        if (IsSet(env, "DISPLAY") || IsSet(env, "WAYLAND_DISPLAY")) {
            return std::nullopt;
        }
        return "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set "
               "(start it from a desktop session, or under xvfb-run)";
    }
    std::istringstream list(platforms);
    std::string entry;
    // With only DISPLAY set, "wayland;xcb" fails on its first entry and passes on its second.
    while (std::getline(list, entry, ';')) {
        if (CanTry(entry, env)) {
            return std::nullopt;
        }
    }
    return "no display to open a window on: QT_QPA_PLATFORM is \"" + platforms +
           "\" but the display it needs is not set";
}

EnvironmentLookup ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
}

}  // namespace qm::platform
