/*
 * Reads and writes single settings as text through QSettings. Each call opens the store afresh and
 * closes it again, so no state but the folder is kept between calls. That folder decides between
 * the platform's own per-user store and one INI file per application.
 */
#include "platform/qt_settings_store.h"

#include <QSettings>
#include <memory>

#include "platform/qt_text.h"

namespace qm::platform {
namespace {

std::unique_ptr<QSettings> Open(const QString& folder, const std::string& application) {
    if (folder.isEmpty()) {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QtSettingsStore::kOrganization, ToQ(application));
    }
    return std::make_unique<QSettings>(folder + '/' + ToQ(application) + ".ini",
                                       QSettings::IniFormat);
}

// A separator inside a name would open a group of its own.
bool IsPlainName(const std::string& text) {
    return text.find_first_of("/\\") == std::string::npos;
}

// QSettings takes the part before the slash as the group: "Display" and "Width" give
// "Display/Width".
QString Key(const std::string& section, const std::string& name) {
    return ToQ(section) + '/' + ToQ(name);
}

}  // namespace

std::optional<std::string> QtSettingsStore::Read(const std::string& application,
                                                 const std::string& section,
                                                 const std::string& name) {
    // A name that could not be written reads as not set.
    if (!IsPlainName(section) || !IsPlainName(name)) {
        return std::nullopt;
    }
    const auto settings = Open(folder_, application);
    const QVariant value = settings->value(Key(section, name));
    // A store that cannot be read looks the same to the caller as a missing value.
    if (settings->status() != QSettings::NoError || !value.isValid()) {
        return std::nullopt;
    }
    return FromQ(value.toString());
}

bool QtSettingsStore::Write(const std::string& application, const std::string& section,
                            const std::string& name, const std::string& value) {
    if (!IsPlainName(section) || !IsPlainName(name)) {
        return false;
    }
    const auto settings = Open(folder_, application);
    settings->setValue(Key(section, name), ToQ(value));
    // setValue alone reports no failure to save; sync() writes now, so the status below covers the
    // write.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

}  // namespace qm::platform
