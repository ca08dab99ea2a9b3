#pragma once

#include <QFileSystemWatcher>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "launcher/launcher.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qm::ui {

// The launcher window (frmSplash) on the desktop. It draws the launcher's
// view model and nothing else, and turns every click, keystroke, focus
// change and change of the game folder into one input event of the logic.
class LauncherForm : public QWidget {
    Q_OBJECT
  public:
    explicit LauncherForm(Launcher& l, QWidget* parent = nullptr);
    ~LauncherForm() override;

    // Brings every widget in line with the view model.
    void Render();
    // Runs one input event, then shows the new view.
    void Deliver(const std::function<FormInput()>& event);

    // The widget behind a control name, for the window's own tests.
    QWidget* Widget(std::string_view name) const;
    // The folder watched for games coming and going.
    QStringList WatchedFolders() const { return watcher_.directories(); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Build();
    void LayOut();
    QPushButton* AddButton(const std::string& name);
    void Remember(const std::string& name, QWidget* widget);
    void ConnectList(QListWidget* list, const std::string& name);

    void RenderControls();
    void RenderTexts();
    void RenderLists();
    void RenderTabOrder();
    void RenderFocus();
    void WatchFolder();

    Launcher& l_;
    QLabel *lblProgramName_ = nullptr, *lblInstructions_ = nullptr, *lblYouAre_ = nullptr,
           *lblFolderNote_ = nullptr, *lblScenarioBackground_ = nullptr;
    QLineEdit *txtNewFilePath_ = nullptr, *txtLocation_ = nullptr;
    QListWidget *fileLoad_ = nullptr, *lstScenarios_ = nullptr;
    QPlainTextEdit* txtBackGround_ = nullptr;
    QCheckBox* chkComputer_ = nullptr;
    std::map<std::string, QPushButton*, std::less<>> buttons_;
    std::map<std::string, QWidget*, std::less<>> widgets_;
    QFileSystemWatcher watcher_;
    std::string tabOrderShown_;
    int depth_ = 0;  // > 0 while an event or a render runs: focus moves are ours
};

}  // namespace qm::ui
