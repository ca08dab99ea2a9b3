#pragma once

#include <QDialog>
#include <string>

namespace qm::ui {

// The about window: name, version, credits and the scenarios. Modeless;
// the board's About entry stays disabled until it closes.
class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* parent = nullptr);
    static std::string ScenarioSentence();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    static constexpr int kWidthInLetters = 88;
};

}  // namespace qm::ui
