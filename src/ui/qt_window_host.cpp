/*
 * Moves the program between its launcher, a board and a joined game. The constructor puts this
 * object into the launcher's ports as its window host, while boards and join sessions report back
 * through callbacks that capture this object. Launcher state is changed before its form is
 * rendered, and the form itself is built on first need and then hidden and shown again.
 */
#include "ui/qt_window_host.h"

#include <QApplication>
#include <QTimer>
#include "files/file_system.h"
#include "launcher/launcher_ports.h"

#include "ui/board_session.h"
#include "ui/join_session.h"
#include "ui/launcher_form.h"
#include "ui/quill_picture.h"
#include "ui/window_place.h"

namespace qm::ui {

// Both callbacks look up launcherForm_ when they run, because no form exists yet at this point.
QtWindowHost::QtWindowHost()
    : dialogs_([this] { return static_cast<QWidget*>(launcherForm_.get()); },
               [this] {
                   if (launcherForm_) {
                       launcherForm_->Render();
                   }
               }) {
    // The ports hold plain addresses of this object and its members, so the host must not move
    // while the launcher is in use.
    launcher_.ports.dialogs = &dialogs_;
    launcher_.ports.host = this;
    launcher_.ports.defaultPath = SettingsDefaultPath(settings_, platform_);
    launcher_.ports.writeNewGame = GameFileNewGameWriter(RealFileSystem());
}

// Defined here because unique_ptr needs the complete session and form types to delete them, and
// the header only declares them.
QtWindowHost::~QtWindowHost() = default;

void QtWindowHost::OpenBoard(const std::string& fileTitle, const std::string& gamePath,
                             std::uint8_t scenarioId) {
    auto next = std::make_unique<BoardSession>();
    next->program().end = [this] { EndProgram(); };
    next->program().showLauncher = [this](bool forOpen) { ReturnToLauncher(forOpen); };
    next->board().g.ScenarioId = scenarioId;
    next->Open(fileTitle, gamePath);
    // The game before this one left its board window for the launcher in
    // an event long over; nothing of it is on the stack any more.
    board_ = std::move(next);
    if (launcherForm_) {
        launcherForm_->hide();
    }
    StartupDone();
}

void QtWindowHost::ShowLauncher() {
    Form_Load(launcher_);
    ShowLauncherForm();
    StartupDone();
}

void QtWindowHost::EndProgram() {
    // Set before the callback, so code run by end already sees ended() as true.
    ended_ = true;
    if (end) {
        end();
    }
}

void QtWindowHost::JoinGame() {
    const auto choice = askJoin ? askJoin() : JoinDialog::Ask(launcherForm_.get());
    // A cancelled dialog gives no choice, and a session still held refuses a second one even after
    // the dialog was filled in.
    if (!choice || joined_) {
        return;
    }
    JoinSession::Hooks hooks;
    hooks.joined = [this] {
        // Takes back the busy cursor set before Join; Qt stacks override cursors, so each one set
        // needs its own restore.
        QApplication::restoreOverrideCursor();
        if (launcherForm_) {
            launcherForm_->hide();
        }
        StartupDone();
    };
    hooks.gameOver = [this] { EndProgram(); };
    hooks.closed = [this](const std::string& why) {
        if (!why.empty()) {
            QApplication::restoreOverrideCursor();
            MessageRequest note;
            note.text = why;
            note.title = "Join Game";
            note.icon = Icon::Warning;
            dialogs_.ShowMessage(note);
        } else {
            ReturnToLauncher(false);
        }
        // The session ends outside its own events.
        QTimer::singleShot(0, [this, gone = joined_.get()] {
            // If the hook ran twice, the second timer finds null here instead of the closed
            // session and does nothing.
            if (joined_.get() == gone) {
                joined_.reset();
            }
        });
    };
    joined_ = std::make_unique<JoinSession>(std::move(hooks));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    joined_->Join(choice->address, choice->port, choice->code);
}

LauncherForm& QtWindowHost::Form() {
    if (!launcherForm_) {
        launcherForm_ = std::make_unique<LauncherForm>(launcher_);
        launcherForm_->setWindowIcon(QIcon(QuillPicture(64)));
    }
    return *launcherForm_;
}

void QtWindowHost::ReturnToLauncher(bool forOpen) {
    ShowLauncherAgain(launcher_, forOpen);
    ShowLauncherForm();
}

void QtWindowHost::ShowLauncherForm() {
    LauncherForm& form = Form();
    form.Render();
    // Centred every time: shown while a board still stands, it would go
    // wherever the window manager finds room.
    CentreOnScreen(&form);
    form.show();
    form.raise();
    form.activateWindow();
}

void QtWindowHost::StartupDone() {
    if (startupDone) {
        startupDone();
    }
}

}  // namespace qm::ui
