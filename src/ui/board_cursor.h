#pragma once

#include <QWidget>
#include <functional>

#include "ui/twips.h"

namespace qm::ui {

// The board as one stop of the keyboard: it lies over the squares, lets the
// pointer through to them, and while it has the focus shows a cursor on one
// square. The arrow keys move the cursor, Home and End go to the ends of its
// row, Ctrl+Home and Ctrl+End to the first and the last square, and Enter or
// Space clicks the square under it.
class BoardCursor : public QWidget {
    Q_OBJECT
  public:
    explicit BoardCursor(QWidget* parent = nullptr);

    // Lies over the board at this scale.
    void SetScale(const TwipScale& scale);
    // Puts the cursor on square (x, y), kept on the board.
    void MoveTo(int x, int y);
    int X() const { return x_; }
    int Y() const { return y_; }
    // Where the cursor's square lies in this widget.
    QRect SquareArea(int x, int y) const;

    std::function<void(int, int)> onClick;  // Enter or Space on a square
    std::function<void(int, int)> onMove;   // the cursor came to a square

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool Steer(const QKeyEvent* event);

    TwipScale scale_;
    int x_ = 1;
    int y_ = 1;
};

}  // namespace qm::ui
