#pragma once

#include <QWidget>
#include <functional>
#include <string_view>

#include "startup/startup_form.h"

class QLabel;
class QPushButton;

namespace qm::ui {

// The start-up form (frmYesNoHelp) on the desktop: the offer to switch the
// screen to 1024x768, drawn from its view model; each button is one input
// event of the logic.
class StartupWindow : public QWidget {
    Q_OBJECT
  public:
    explicit StartupWindow(StartupForm& f, QWidget* parent = nullptr);

    void Render();
    void Deliver(const std::function<FormInput()>& event);
    QWidget* Widget(std::string_view name) const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPushButton* AddButton(const char* name);

    StartupForm& f_;
    QLabel* imgAlert_ = nullptr;
    QLabel* lblPrompt_ = nullptr;
    QPushButton *cmdYes_ = nullptr, *cmdNo_ = nullptr, *cmdHelp_ = nullptr;
};

}  // namespace qm::ui
