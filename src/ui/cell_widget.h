#pragma once

#include <QWidget>
#include <functional>

#include "core/board_view.h"

namespace qm::ui {

// One square of the board: its terrain colours, a one-pixel border, and
// the codes of its units wrapping at blanks and cut off at the bottom.
class CellWidget : public QWidget {
    Q_OBJECT
  public:
    explicit CellWidget(QWidget* parent = nullptr);
    // Repaints only when the cell's look changed.
    void Show(const Cell& cell);
    const Cell& shown() const { return cell_; }
    std::function<void()> onClick;

    // Pixels between the border and the text.
    static constexpr int kTextInset = 4;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Cell cell_;
    bool pressed_ = false;
};

}  // namespace qm::ui
