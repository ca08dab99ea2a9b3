/*
 * Interface for small text settings that outlive a run, with reading and writing as its two
 * operations.
 */
#pragma once

#include <optional>
#include <string>

namespace qm {

// Per-user text values addressed by (application, section, name).
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // Returns nullopt when there is no value, which differs from a stored empty text.
    virtual std::optional<std::string> Read(const std::string& application,
                                            const std::string& section,
                                            const std::string& name) = 0;
    // False means the value was not written.
    virtual bool Write(const std::string& application, const std::string& section,
                       const std::string& name, const std::string& value) = 0;
};

}  // namespace qm
