/*
 * Connects the network host to the board window and to the windows that report on hosting.
 * HostThisGame asks for a side and port, Start opens the host and builds the hosting window, and
 * Finish ends the hosting from one of that window's buttons. In the other direction the host calls
 * back with joins, rejections, lost connections and questions, which become state text or a
 * notice. Remote input goes through the form's own Deliver, so it is shown like local input.
 */
#include "ui/host_controller.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/qt_text.h"
#include "ui/game_form.h"

namespace qm::ui {
namespace {

constexpr const char* kWaitingText = "Waiting for the other player to join.";

std::string SideName(const BoardWindow& w, std::uint8_t side) {
    const std::string kind = side == 1 ? "brightpaw" : "darkpaw";
    const std::string& name = w.g.PlayerName.at(side);
    return name.empty() ? kind : kind + " (" + name + ")";
}

}  // namespace

// The host is given the network and this object as its watcher; network_ is declared before host_,
// so it is built first and destroyed last.
HostController::HostController(BoardWindow& w, GameForm& form)
    : w_(w), form_(form), host_(w, network_, *this) {
    // A machine with several networks may keep the game to one of them.
    listenAddress = FromQ(qEnvironmentVariable("QUILLMARK_LISTEN_ADDRESS", "*"));
    tellFailure = [this](const std::string& reason) {
        QMessageBox::warning(&form_, "Host This Game",
                             "This game cannot be hosted: " + ToQ(reason) + ".");
    };
}

HostController::~HostController() = default;

void HostController::HostThisGame() {
    if (host_.Hosting()) {
        ShowWindow();
        return;
    }
    // The side offered first is one the computer plays, else darkpaw.
    const std::uint8_t suggested = w_.g.ComputerPlays[1] && !w_.g.ComputerPlays[2] ? 1 : 2;
    const auto choice =
        askChoice ? askChoice() : HostDialog::Ask(&form_, w_.g.PlayerName, suggested);
    if (choice) {
        Start(*choice);
    }
}

void HostController::Start(const HostChoice& choice) {
    std::string reason;
    // A failed start leaves before any window is touched.
    if (!host_.Start({listenAddress, choice.port, choice.remoteSide, QM_VERSION}, reason)) {
        if (tellFailure) {
            tellFailure(reason);
        }
        return;
    }
    // The window comes after the start because the port and join code it shows are read from the
    // running host.
    const std::string addresses = listenAddress == "*" ? ThisMachinesAddresses() : listenAddress;
    window_ = std::make_unique<HostingWindow>(&form_, addresses, host_.Port(), host_.Code(),
                                              SideName(w_, choice.remoteSide));
    // The window is the context of both connections, so they end with it when a later start
    // replaces it.
    QObject::connect(window_->stopButton(), &QPushButton::clicked, window_.get(),
                     [this] { Finish(false); });
    QObject::connect(window_->computerButton(), &QPushButton::clicked, window_.get(),
                     [this] { Finish(true); });
    SetState(kWaitingText);
    ShowWindow();
    form_.Render();
}

// Either way the hosting ends and this board holds both sides again.
void HostController::Finish(bool computerPlays) {
    if (w_.handlerDepth > 0) {
        return;  // a question of the game is open; it comes first
    }
    computerPlays ? host_.HandToComputer() : host_.TakeOver();
    // The window is hidden, not destroyed: this runs inside a click of one of its own buttons.
    window_->hide();
    form_.Render();
}

void HostController::AfterEvent() {
    host_.AfterEvent();
    // Hosting can have ended by the time the host has handled the event, and the window would then
    // still offer a code.
    if (window_ && !host_.Hosting() && window_->isVisible()) {
        window_->hide();
    }
}

void HostController::ShowWindow() {
    if (!window_) {
        return;
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void HostController::SetState(const std::string& text) {
    if (window_) {
        window_->SetState(text);
    }
}

InputResult HostController::Deliver(const std::function<InputResult()>& event) {
    // The form's Deliver returns nothing, so the result is carried out through this variable; it
    // stays Done if the event is not run.
    InputResult result = InputResult::Done;
    form_.Deliver([&] {
        result = event();
        return result;
    });
    return result;
}

void HostController::Joined(const std::string& peer) {
    SetState("The other player has joined from " + peer + ".");
}

void HostController::Rejected(const std::string& peer, net::RejectReason reason) {
    if (reason == net::RejectReason::Code || reason == net::RejectReason::Tries) {
        // The waiting text is added only while nobody is connected. Other reasons for a rejection
        // leave the state as it was.
        SetState("A player at " + peer + " tried a wrong join code. " +
                 (host_.Connected() ? "" : kWaitingText));
    }
}

void HostController::Dropped(const std::string& reason) {
    SetState("The connection to the other player was lost (" + reason +
             "). The game is saved. The other player can join again with the same code; or "
             "stop hosting and play the side yourself, or let the computer play it.");
    // The person may have closed the window while playing, and the choices named in the text are
    // its buttons.
    ShowWindow();
}

void HostController::Waiting(bool waiting, const MessageRequest& request) {
    if (!waiting) {
        if (waiting_) {
            waiting_->hide();
        }
        return;
    }
    // The notice is built at the first question and reused; later ones only change its text.
    if (!waiting_) {
        // The question comes back here once the hosting has stopped.
        waiting_ = std::make_unique<AnswerWaitNotice>(&form_, [this] {
            host_.TakeOver();
            if (window_) {
                window_->hide();
            }
        });
    }
    // The board is brought up to date first, since the modal notice then blocks it.
    form_.Render();
    waiting_->Show(request.text);
}

}  // namespace qm::ui
