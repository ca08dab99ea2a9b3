/*
 * Builds one game out of its parts and passes it the few orders that come from outside the window.
 * The ports are members made first, w_ refers to them, and the constructor's body then makes the
 * form and the hosting on top of w_. Loading and the closing of the About window go through the
 * form's Deliver, so the window follows what they changed, while both saves call the logic
 * directly and report a failure on standard error.
 */
#include "ui/board_session.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "core/escaped_text.h"

#include "files/file_system.h"
#include "platform/qt_text.h"
#include "ui/game_form.h"
#include "ui/host_controller.h"
#include "ui/quill_picture.h"
#include "ui/window_place.h"

namespace qm::ui {
namespace {

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void ReportSaveFailure(const std::string& path, const std::string& reason) {
    // An empty reason means there is nothing to report, so callers pass on whatever the save left
    // in failure.
    if (!reason.empty()) {
        std::fprintf(stderr, "quillmark: the game could not be saved to %s: %s\n",
                     EscapedText(path).c_str(), EscapedText(reason).c_str());
    }
}

}  // namespace

BoardSession::BoardSession()
    : random_(ClockSeed()),
      dialogs_([this] { return static_cast<QWidget*>(form_.get()); },
               [this] {
                   if (form_) {
                       form_->Render();
                   }
               }),
      fileTypes_(platform::XdgFoldersFromEnvironment(), QCoreApplication::applicationFilePath(),
                 runner_),
      desktop_(runner_, [this] { return static_cast<QWidget*>(form_.get()); }),
      w_({dialogs_, random_, settings_, platform_, help_, fileTypes_, program_, RealFileSystem(),
          &desktop_}) {
    form_ = std::make_unique<GameForm>(w_);
    form_->setWindowIcon(QIcon(QuillPicture(64)));
    new WindowPlace(form_.get(), "Board");
    // The controller takes the form by reference, so the form has to be made first.
    hosting_ = std::make_unique<HostController>(w_, *form_);
    w_.ports.hosting = hosting_.get();
    w_.v.mnuHost.visible = true;
    form_->afterEvent = [this] { hosting_->AfterEvent(); };
    desktop_.onAboutClosed = [this] { form_->Deliver([this] { return CloseAboutWindow(w_); }); };
}

BoardSession::~BoardSession() = default;

void BoardSession::EndFromOutside() {
    std::string failure;
    qm::EndFromOutside(w_, failure);
    ReportSaveFailure(w_.g.GamePath, failure);
    // The other player learns at once that the host is gone, rather than
    // trying for a minute to join a hosting that cannot come back.
    hosting_->AfterEvent();
}

void BoardSession::SaveForSessionEnd() {
    std::string failure;
    qm::SaveForSessionEnd(w_, failure);
    ReportSaveFailure(w_.g.GamePath, failure);
}

void BoardSession::Open(const QString& gamePath) {
    const QFileInfo file(gamePath);
    Open(FromQ(file.fileName()), FromQ(file.absoluteFilePath()));
}

void BoardSession::Open(const std::string& fileTitle, const std::string& gamePath) {
    w_.g.FileTitle = fileTitle;
    w_.g.GamePath = gamePath;
    form_->show();
    form_->activateWindow();
    // The form is the timer's context: if it is destroyed before the event loop gets to run, the
    // load is dropped with it.
    QTimer::singleShot(0, form_.get(), [this] { form_->Deliver([this] { return OpenGame(w_); }); });
}

}  // namespace qm::ui
