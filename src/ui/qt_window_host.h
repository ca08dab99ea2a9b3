#pragma once

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <optional>

#include "core/ports/window_host.h"
#include "launcher/launcher.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_platform.h"
#include "platform/qt_settings_store.h"
#include "ui/join_dialog.h"

namespace qm::ui {

class BoardSession;
class JoinSession;
class LauncherForm;

// The program's windows after the start-up form: the one launcher, and a
// fresh board window (with a fresh game) for every game opened. Whatever
// opens next is shown before what it replaces goes away, so the program is
// never left without a window.
class QtWindowHost : public WindowHost {
  public:
    QtWindowHost();
    ~QtWindowHost() override;
    QtWindowHost(const QtWindowHost&) = delete;
    QtWindowHost& operator=(const QtWindowHost&) = delete;

    void OpenBoard(const std::string& fileTitle, const std::string& gamePath,
                   std::uint8_t scenarioId) override;
    void ShowLauncher() override;
    void EndProgram() override;
    void JoinGame() override;

    // What ending does; a test that goes on afterwards replaces it.
    std::function<void()> end = [] { QCoreApplication::exit(0); };
    // The start-up form is done once the launcher or a board has come up.
    std::function<void()> startupDone;

    bool ended() const { return ended_; }
    Launcher& launcher() { return launcher_; }
    LauncherForm* launcherForm() const { return launcherForm_.get(); }
    BoardSession* board() const { return board_.get(); }
    JoinSession* joined() const { return joined_.get(); }
    // Where to join; a test answers for the dialog.
    std::function<std::optional<JoinChoice>()> askJoin;

  private:
    LauncherForm& Form();
    // New or Open of the board window: the launcher again, fresh.
    void ReturnToLauncher(bool forOpen);
    void ShowLauncherForm();
    void StartupDone();

    platform::QtSettingsStore settings_;
    platform::QtPlatform platform_;
    platform::QtDialogs dialogs_;
    Launcher launcher_;
    std::unique_ptr<LauncherForm> launcherForm_;
    std::unique_ptr<BoardSession> board_;
    std::unique_ptr<JoinSession> joined_;
    bool ended_ = false;
};

}  // namespace qm::ui
