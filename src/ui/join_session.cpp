/*
 * Runs a board window whose game is played at another machine. Square clicks, check boxes and most
 * control presses go out through the connection on this player's turn, and each view that comes
 * back replaces the one in the local window, which is then redrawn. Questions from the host appear
 * as local message boxes. A session ends once, through Leave or Over, which share a flag; Over
 * puts itself off while a question is still open.
 */
#include "ui/join_session.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "board/board_input.h"
#include "net/joined_view.h"
#include "ui/game_form.h"
#include "ui/quill_picture.h"

namespace qm::ui {

JoinSession::JoinSession(Hooks hooks)
    : hooks_(std::move(hooks)),
      dialogs_([this] { return static_cast<QWidget*>(form_.get()); },
               [this] {
                   // The form is made only in the constructor's body, after this callback is
                   // handed over, so it can still be null here.
                   if (form_) {
                       form_->Render();
                   }
               }),
      desktop_(runner_, [this] { return static_cast<QWidget*>(form_.get()); }),
      w_({dialogs_, random_, quiet_, quiet_, help_, quiet_, quiet_, files_, &desktop_}),
      join_(network_, *this, QM_VERSION) {
    BoardInputs inputs;
    inputs.clickSquare = [this](BoardWindow&, int x, int y) {
        // The turn is tested first, so nothing is sent out of turn; a 0 from Click also counts as
        // refused.
        return join_.MyTurn() && join_.Click(x, y) != 0 ? InputResult::Done : InputResult::Refused;
    };
    inputs.press = [this](BoardWindow&, std::string_view name, int index) {
        return Press(name, index);
    };
    inputs.check = [this](BoardWindow&, int box, bool ticked) {
        if (!join_.MyTurn() || join_.Check(box, ticked) == 0) {
            return InputResult::Refused;
        }
        // Shown ticked at once; the host's view says the same a moment later.
        w_.v.chkItems.at(static_cast<std::size_t>(box)).value = ticked ? 1 : 0;
        return InputResult::Done;
    };
    // The computer opponent plays in the tick, and that belongs to the host's engine, so the timer
    // must change nothing here.
    inputs.tick = [](BoardWindow&) { return InputResult::Refused; };
    inputs.close = [this](BoardWindow&) { return Leave(); };
    form_ = std::make_unique<GameForm>(w_, std::move(inputs));
    form_->setWindowIcon(QIcon(QuillPicture(64)));
    desktop_.onAboutClosed = [this] { form_->Deliver([this] { return CloseAboutWindow(w_); }); };
}

JoinSession::~JoinSession() = default;

void JoinSession::Join(const std::string& address, int port, const std::string& code) {
    join_.Join(address, port, code);
}

InputResult JoinSession::Press(std::string_view name, int index) {
    const std::string control(name);
    // These controls go to the local engine and need no turn; leaving needs none either.
    // Everything else is sent to the host.
    if (net::OpensOnThisMachine(control)) {
        return PressControl(w_, control, index);
    }
    if (control == "mnuExit") {
        return Leave();
    }
    if (!join_.MyTurn() || join_.Press(control, index) == 0) {
        return InputResult::Refused;
    }
    return InputResult::Done;
}

// Leaving is the window's close: the host waits for a rejoin.
InputResult JoinSession::Leave() {
    // Set before the connection is left, so that an Over already queued returns at once.
    finished_ = true;
    join_.Leave();
    w_.closed = true;
    // Runs after the current event has unwound, and is dropped if the form is destroyed first.
    QTimer::singleShot(0, form_.get(), [this] { hooks_.closed(""); });
    return InputResult::Done;
}

void JoinSession::Render() {
    // The line down, or why the game has stopped here, stands in the status line.
    const auto state = join_.state();
    const bool told = state == net::JoinState::Lost || state == net::JoinState::Over;
    const std::string notice = told ? join_.StateText() : "";
    net::ShowMirror(join_.game(), w_);
    w_.v = net::JoinedView(join_.view(), join_.MyTurn(), notice);
    // The view was just replaced whole, so the suffix is added once and does not pile up over
    // repeated renders.
    w_.v.caption += " (joined)";
    form_->Render();
}

void JoinSession::ViewChanged() {
    Render();
    if (!shown_) {
        shown_ = true;
        form_->show();
        form_->raise();
        form_->activateWindow();
        hooks_.joined();
    }
}

Answer JoinSession::Ask(const MessageRequest& request) {
    lastAsked_ = request.text;
    const Answer answer = dialogs_.ShowMessage(request);
    // Over may have run inside the message box's event loop and closed it. It is queued again so
    // that this answer is returned first.
    if (overWaits_) {
        QTimer::singleShot(0, form_.get(), [this] { Over(); });
    }
    return answer;
}

void JoinSession::StateChanged() {
    switch (join_.state()) {
        case net::JoinState::Lost:
            if (shown_) {
                Render();
            }
            break;
        case net::JoinState::Over:
            // Not inside the connection's own event: a message box may come.
            QTimer::singleShot(0, form_.get(), [this] { Over(); });
            break;
        case net::JoinState::Idle:
        case net::JoinState::Connecting:
        case net::JoinState::Joined:
            break;
    }
}

void JoinSession::Over() {
    if (finished_) {
        return;
    }
    if (join_.Answering()) {
        // A question of this game is still open, its box on the stack below:
        // it closes first, unanswered, and the window goes after it.
        overWaits_ = true;
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            box->done(QDialog::Rejected);
        }
        return;
    }
    overWaits_ = false;
    // Set before any message box below, whose event loop could run a second queued Over.
    finished_ = true;
    const std::string why = join_.StateText();
    if (!shown_) {
        hooks_.closed(why);
        return;
    }
    MessageRequest note;
    note.title = kProgramTitle;
    note.text = why;
    if (join_.end() == net::JoinEnd::GameOver) {
        // The winner's text, once: the player's own last action may have shown it.
        if (join_.overText() != lastAsked_) {
            dialogs_.ShowMessage(note);
        }
        w_.ended = true;
        form_->hide();
        hooks_.gameOver();
        return;
    }
    Render();
    dialogs_.ShowMessage(note);
    w_.closed = true;
    form_->close();
    hooks_.closed("");
}

}  // namespace qm::ui
