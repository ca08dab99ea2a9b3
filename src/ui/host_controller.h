#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ports/game_hosting.h"
#include "net/net_host.h"
#include "platform/qt_network.h"
#include "ui/host_windows.h"

namespace qm::ui {

class GameForm;

// The desktop side of hosting a game: "Host This Game..." asks how, the
// hosting window shows the address, port and code and how things stand,
// and the board window delivers the other player's input like its own.
class HostController : public GameHosting, private net::HostWatcher {
  public:
    HostController(BoardWindow& w, GameForm& form);
    ~HostController() override;
    HostController(const HostController&) = delete;
    HostController& operator=(const HostController&) = delete;

    void HostThisGame() override;
    // After every event of the board window.
    void AfterEvent();

    net::NetHost& host() { return host_; }
    HostingWindow* hostingWindow() const { return window_.get(); }

    // Every address of the machine ("*"), or the one that the environment's
    // QUILLMARK_LISTEN_ADDRESS names; a test keeps to the loopback.
    std::string listenAddress;
    // How the host chooses; a test answers for the dialog.
    std::function<std::optional<HostChoice>()> askChoice;
    // Says why hosting could not start.
    std::function<void(const std::string&)> tellFailure;

  private:
    InputResult Deliver(const std::function<InputResult()>& event) override;
    void Joined(const std::string& peer) override;
    void Rejected(const std::string& peer, net::RejectReason reason) override;
    void Dropped(const std::string& reason) override;
    void Waiting(bool waiting, const MessageRequest& request) override;

    void Start(const HostChoice& choice);
    void ShowWindow();
    void SetState(const std::string& text);
    void Finish(bool computerPlays);

    BoardWindow& w_;
    GameForm& form_;
    platform::QtNetwork network_;
    net::NetHost host_;
    std::unique_ptr<HostingWindow> window_;
    std::unique_ptr<AnswerWaitNotice> waiting_;
};

}  // namespace qm::ui
