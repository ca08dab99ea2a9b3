#pragma once

#include <QWidget>
#include <functional>

#include "core/board_view.h"
#include "ui/twips.h"

namespace qm::ui {

// One square of the board: its terrain colours, a border of one classic
// pixel, and the codes of its units wrapping at blanks and cut off at the
// bottom.
class CellWidget : public QWidget {
    Q_OBJECT
  public:
    explicit CellWidget(QWidget* parent = nullptr);
    // Repaints only when the cell's look changed.
    void Show(const Cell& cell);
    const Cell& shown() const { return cell_; }
    std::function<void()> onClick;
    // The border and the room around the text grow with the board.
    void SetScale(const TwipScale& scale);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Cell cell_;
    bool pressed_ = false;
    TwipScale scale_;
};

}  // namespace qm::ui
