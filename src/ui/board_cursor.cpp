/*
 * Lays a keyboard cursor over the whole board as a transparent child widget that holds one current
 * square. Keys either move that square through MoveTo, which keeps it on the board, or report it
 * through onClick; the owner hears of moves and of arriving focus through onMove. The ring is
 * painted only while the widget has focus. SetScale has to follow each change of board size, since
 * geometry and ring are both computed from scale_.
 */
#include "ui/board_cursor.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace qm::ui {
namespace {

// Dashes of black and orange: a mark of its own, apart from the computer's
// black and white ring and the magenta corners of a chosen square, and
// plain on every terrain colour.
const QColor kDashColours[] = {QColor(255, 140, 0), Qt::black};
constexpr int kLineTwips = 45;  // three pixels at the classic size
// Just inside the square's border, in the margin the codes and marks leave.
constexpr int kInsetTwips = 15;
constexpr int kDashTwips = 90;

}  // namespace

BoardCursor::BoardCursor(QWidget* parent) : QWidget(parent) {
    // Mouse clicks pass through to what lies beneath, and Tab focus alone keeps a click from
    // moving the focus here.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::TabFocus);
}

void BoardCursor::SetScale(const TwipScale& scale) {
    scale_ = scale;
    const QRect board =
        scale_.Rect(CellLeft(1), CellTop(1), CellLeft(kBoardColumns) + kCellWidth - CellLeft(1),
                    CellTop(kBoardRows) + kCellHeight - CellTop(1));
    if (geometry() != board) {
        setGeometry(board);
    }
    // Repaints even when the geometry is unchanged, because the ring's own measures come from the
    // scale too.
    update();
}

// Steps off the edge are clamped: Left in column 1 asks for 0, gets 1 and returns without calling
// onMove.
void BoardCursor::MoveTo(int x, int y) {
    x = std::clamp(x, 1, kBoardColumns);
    y = std::clamp(y, 1, kBoardRows);
    if (x == x_ && y == y_) {
        return;
    }
    // Must come before x_ and y_ change, or the old ring would stay on screen.
    update(SquareArea(x_, y_));
    x_ = x;
    y_ = y;
    update(SquareArea(x_, y_));
    if (onMove) {
        onMove(x_, y_);
    }
}

QRect BoardCursor::SquareArea(int x, int y) const {
    // The scale works in the parent's coordinates, painting in this widget's own.
    return scale_.Square(x, y).translated(-pos());
}

// True means the key is used up, even at an edge where nothing moved.
bool BoardCursor::Steer(const QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Left:
            MoveTo(x_ - 1, y_);
            return true;
        case Qt::Key_Right:
            MoveTo(x_ + 1, y_);
            return true;
        case Qt::Key_Up:
            MoveTo(x_, y_ - 1);
            return true;
        case Qt::Key_Down:
            MoveTo(x_, y_ + 1);
            return true;
        case Qt::Key_Home:
            control ? MoveTo(1, 1) : MoveTo(1, y_);
            return true;
        case Qt::Key_End:
            control ? MoveTo(kBoardColumns, kBoardRows) : MoveTo(kBoardColumns, y_);
            return true;
        default:
            return false;
    }
}

void BoardCursor::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter carries KeypadModifier, so that one is ignored.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        if (onClick) {
            onClick(x_, y_);
        }
        return;
    }
    if (!Steer(event)) {
        QWidget::keyPressEvent(event);
    }
}

void BoardCursor::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    if (onMove) {
        onMove(x_, y_);
    }
}

void BoardCursor::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void BoardCursor::paintEvent(QPaintEvent*) {
    if (!hasFocus()) {
        return;
    }
    QPainter p(this);
    const int line = scale_.Pixels(kLineTwips);
    const int inset = scale_.Pixels(kInsetTwips);
    const QRectF ring = QRectF(SquareArea(x_, y_))
                            .adjusted(inset + line / 2.0, inset + line / 2.0, -inset - line / 2.0,
                                      -inset - line / 2.0);
    // Dash patterns count in pen widths: 6 pixels over a 3 pixel line give 2.
    const double dash = static_cast<double>(scale_.Pixels(kDashTwips)) / line;
    for (int i = 0; i < 2; ++i) {
        QPen pen(kDashColours[i], line, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setDashPattern({dash, dash});
        // Shifts the second colour by one dash, so it fills the gaps of the first.
        pen.setDashOffset(i * dash);
        p.setPen(pen);
        p.drawRect(ring);
    }
}

}  // namespace qm::ui
