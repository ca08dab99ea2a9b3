#include "ui/window_place.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace qm::ui {
namespace {

QSettings Places() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QCoreApplication::organizationName(), WindowPlace::kSettingsName);
}

}  // namespace

WindowPlace::WindowPlace(QWidget* window, QString name)
    : QObject(window), window_(window), key_(name + "/geometry") {
    const QByteArray kept = Places().value(key_).toByteArray();
    // Qt moves a place that lies off every screen now back onto one.
    if (!kept.isEmpty()) {
        window_->restoreGeometry(kept);
    }
    window_->installEventFilter(this);
}

bool WindowPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Hide) {
        // A window place is a convenience: a settings file that cannot be
        // written costs nothing but the place.
        Places().setValue(key_, window_->saveGeometry());
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qm::ui
