#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/board_input.h"
#include "board_state/board_window.h"
#include "core/ports/queued_random.h"
#include "core/ports/quiet_ports.h"
#include "files/empty_file_system.h"
#include "net/net_join.h"
#include "platform/process_runner.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_network.h"
#include "ui/qt_desktop.h"
#include "ui/qt_help_viewer.h"

namespace qm::ui {

class GameForm;

// A game hosted at another machine, in a board window of this one: the
// window shows the host's view and sends this player's input there. No
// game file and no setting of this machine is touched.
class JoinSession : private net::JoinWatcher {
  public:
    // What the windows around it do: the joined board is up (the launcher
    // may go); the joined game is over for this machine and the program
    // ends; or the window has closed for another reason (back to the
    // launcher, with the reason when there is one to tell).
    struct Hooks {
        std::function<void()> joined;
        std::function<void()> gameOver;
        std::function<void(const std::string& why)> closed;
    };

    explicit JoinSession(Hooks hooks);
    ~JoinSession() override;
    JoinSession(const JoinSession&) = delete;
    JoinSession& operator=(const JoinSession&) = delete;

    void Join(const std::string& address, int port, const std::string& code);

    net::NetJoin& join() { return join_; }
    GameForm& form() { return *form_; }
    BoardWindow& board() { return w_; }

  private:
    void ViewChanged() override;
    Answer Ask(const MessageRequest& request) override;
    void StateChanged() override;

    void Render();
    void Over();
    InputResult Press(std::string_view name, int index);
    InputResult Leave();

    Hooks hooks_;
    QuietPorts quiet_;
    QueuedRandom random_;
    platform::QtProcessRunner runner_;
    platform::QtDialogs dialogs_;
    QtHelpViewer help_;
    QtDesktop desktop_;
    EmptyFileSystem files_;  // game files are the host's business
    BoardWindow w_;
    std::unique_ptr<GameForm> form_;
    platform::QtNetwork network_;
    net::NetJoin join_;
    std::string lastAsked_;  // the text of the last question answered here
    bool shown_ = false;
    bool finished_ = false;
    bool overWaits_ = false;  // for the open question to close
};

}  // namespace qm::ui
