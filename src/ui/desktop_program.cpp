#include "ui/desktop_program.h"

#include "ui/board_session.h"
#include "ui/quill_picture.h"
#include "ui/startup_window.h"

namespace qm::ui {

// Questions of the start-up belong to its form while it is up, and to no
// window before or after.
DesktopProgram::DesktopProgram(DisplaySettings* display)
    : dialogs_(
          [this]() -> QWidget* {
              return window_ && window_->isVisible() ? window_.get() : nullptr;
          },
          [this] {
              if (window_) {
                  window_->Render();
              }
          }) {
    f_.ports.display = display != nullptr ? display : &realDisplay_;
    f_.ports.dialogs = &dialogs_;
    f_.ports.help = &help_;
    f_.ports.host = &host_;
    window_ = std::make_unique<StartupWindow>(f_);
    window_->setWindowIcon(QIcon(QuillPicture(64)));
    host_.startupDone = [this] { window_->hide(); };
}

DesktopProgram::~DesktopProgram() = default;

void DesktopProgram::EndFromOutside() {
    if (BoardSession* board = host_.board()) {
        board->EndFromOutside();  // which ends the program unless the board is closed
    }
    if (!host_.ended()) {
        host_.EndProgram();
    }
}

void DesktopProgram::SaveForSessionEnd() {
    if (BoardSession* board = host_.board()) {
        board->SaveForSessionEnd();
    }
}

void DesktopProgram::Start(const std::string& commandLine) {
    f_.CommandLine = commandLine;
    Form_Load(f_);
    window_->Render();
    if (f_.v.shown && !f_.closed) {
        window_->show();
        window_->raise();
        window_->activateWindow();
    }
}

}  // namespace qm::ui
