#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qm::platform {

// An environment variable's value, nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// Why no window can be opened here, before the toolkit is asked: no
// display named for X11 or Wayland, and no platform chosen that needs
// none. nullopt when there is something to try.
std::optional<std::string> NoDisplayReason(const EnvironmentLookup& env);

EnvironmentLookup ProcessEnvironment();

}  // namespace qm::platform
