#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "core/terrain.h"

namespace qm::platform {

// The engine's texts are UTF-8.
inline QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

inline std::string FromQ(const QString& text) {
    return text.toStdString();
}

inline QColor ToColor(const Rgb& c) {
    return {c.r, c.g, c.b};
}

}  // namespace qm::platform

// The windows above use the same conversions as their own.
namespace qm::ui {
using platform::FromQ;
using platform::ToColor;
using platform::ToQ;
}  // namespace qm::ui
