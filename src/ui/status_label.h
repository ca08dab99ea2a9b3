#pragma once

#include <QLabel>
#include <functional>
#include <string>

namespace qm::ui {

// The status line: white, black text, two lines, the access keys of the
// texts underlined as the buttons show them.
class StatusLabel : public QLabel {
    Q_OBJECT
  public:
    explicit StatusLabel(QWidget* parent = nullptr);
    void ShowText(const std::string& text);
    std::function<void()> onDoubleClick;

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    std::string text_;
    bool shown_ = false;
};

}  // namespace qm::ui
