#include "ui/window_place.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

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
    // Qt moves a place that lies off every screen now back onto one, and
    // refuses one kept on a screen of another size.
    if (kept.isEmpty() || !window_->restoreGeometry(kept)) {
        CentreOnScreen(window_);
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

void CentreOnScreen(QWidget* window) {
    // The frame comes with the window manager, once the window is shown;
    // room kept for a tall title bar keeps the window's foot on a screen
    // that it only just fits.
    constexpr int kTitleBar = 40;
    const QRect free = window->screen()->availableGeometry();
    const QSize size = window->frameGeometry().size();
    const int left = free.left() + std::max(0, (free.width() - size.width()) / 2);
    const int top = free.top() + std::max(0, (free.height() - size.height() - kTitleBar) / 2);
    window->move(left, top);
}

}  // namespace qm::ui
