/*
 * Opens the about and author windows and hands music files to the desktop's player. One about
 * window is kept and raised again on a later call while it is open, whereas ShowAuthor makes a new
 * window each time.
 */
#include "ui/qt_desktop.h"

#include <QFileInfo>
#include <QUrl>

#include "platform/qt_text.h"
#include "ui/about_window.h"
#include "ui/author_window.h"

namespace qm::ui {

QtDesktop::QtDesktop(platform::ProcessRunner& runner, std::function<QWidget*()> parent)
    : runner_(runner), parent_(std::move(parent)) {}

QtDesktop::~QtDesktop() {
    // Closing may have deleted the window already; the QPointer is then null and the delete does
    // nothing.
    delete about_.data();
}

void QtDesktop::ShowAbout() {
    if (about_.isNull()) {
        about_ = new AboutWindow(parent_ ? parent_() : nullptr);
        about_->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(about_, &QDialog::finished, about_, [this] {
            if (onAboutClosed) {
                onAboutClosed();
            }
        });
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void QtDesktop::ShowAuthor() {
    auto* author = new AuthorWindow(parent_ ? parent_() : nullptr);
    author->setAttribute(Qt::WA_DeleteOnClose);
    author->show();
}

bool QtDesktop::PlayMusic(const std::string& path) {
    const QFileInfo file(ToQ(path));
    // A missing file or a folder is refused before any program starts.
    if (!file.isFile()) {
        return false;
    }
    return runner_.StartDetached("xdg-open",
                                 {QUrl::fromLocalFile(file.absoluteFilePath()).toString()});
}

}  // namespace qm::ui
