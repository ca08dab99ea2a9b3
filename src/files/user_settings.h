#pragma once

#include <string>
#include <string_view>

#include "core/ports/platform.h"
#include "core/ports/settings_store.h"

namespace qm {

// Where the two per-user settings live in the settings store; the value
// name inside each section is the user's key.
constexpr const char* kSettingsApplication = "Quillmark";
constexpr const char* kFilepathSection = "Filepath";
constexpr const char* kSummarySection = "Summary";

// Every character code (0..255) times this stays within four digits.
constexpr int kUserKeyMultiplier = 37;

// Four digits per character of the login name (its code page byte times
// the multiplier; "?" for a character the code page lacks), joined and
// reversed. An empty name gives an empty key.
std::string UserKeyOf(std::string_view loginName);
std::string UserKey(Platform& platform);

// The per-user data folder, created here so that the launcher can list it
// and a new game can go there at once.
std::string FallbackFolder(Platform& platform);

// The stored default folder, or the fallback when none is stored or the
// stored name cannot even be probed. A folder that merely does not exist is
// returned unchanged.
std::string DefaultPath(SettingsStore& settings, Platform& platform);
bool StoreDefaultPath(SettingsStore& settings, Platform& platform, const std::string& folder);

// The Display Summary option; a missing value counts as on.
bool ReadSummaryOption(SettingsStore& settings, Platform& platform);
bool StoreSummaryOption(SettingsStore& settings, Platform& platform, bool value);

// `fileName` inside `folder`, with one separator between them.
std::string PathInFolder(const std::string& folder, const std::string& fileName);

}  // namespace qm
