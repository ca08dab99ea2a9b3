#pragma once

#include <QString>

#include "core/ports/settings_store.h"

namespace qm::platform {

// Per-user settings through QSettings: organization "Quillmark", the
// application as asked, one group per section.
class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore() = default;
    // Keeps each application's settings in FOLDER/APPLICATION.ini instead.
    explicit QtSettingsStore(QString folder) : folder_(std::move(folder)) {}

    std::optional<std::string> Read(const std::string& application, const std::string& section,
                                    const std::string& name) override;
    bool Write(const std::string& application, const std::string& section, const std::string& name,
               const std::string& value) override;

    static constexpr const char* kOrganization = "Quillmark";

  private:
    QString folder_;
};

}  // namespace qm::platform
