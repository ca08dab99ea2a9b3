/*
 * Paints one square from a stored Cell and turns mouse presses into clicks. Show and SetScale only
 * store what changed and ask for a repaint; paintEvent then draws background, text and border in
 * that order from the stored values.
 */
#include "ui/cell_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt_text.h"
#include "ui/cell_text_layout.h"

namespace qm::ui {

CellWidget::CellWidget(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background for this widget, so paintEvent has to fill the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CellWidget::Show(const Cell& cell) {
    if (cell.background == cell_.background && cell.foreground == cell_.foreground &&
        cell.text == cell_.text) {
        return;
    }
    cell_ = cell;
    update();
}

void CellWidget::SetScale(const TwipScale& scale) {
    if (scale != scale_) {
        scale_ = scale;
        update();
    }
}

void CellWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = rect();
    p.fillRect(area, ToColor(cell_.background));

    // Room for the text, in twips: 60 on the left, 30 at the top and right.
    const int left = scale_.Pixels(60);
    const int edge = scale_.Pixels(30);
    const int border = scale_.Pixels(kTwipsPerPixel);
    const QRect textArea = area.adjusted(left, edge, -edge, -border);
    // The clip cuts off words wider than the cell and the lower part of a last line that only
    // partly fits.
    p.setClipRect(textArea);
    p.setPen(ToColor(cell_.foreground));
    const QFontMetrics metrics = p.fontMetrics();
    auto measure = [&](std::string_view s) {
        return metrics.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<int>(s.size())));
    };
    int baseline = textArea.top() + metrics.ascent();
    for (const std::string& line : WrapAtBlanks(cell_.text, textArea.width(), measure)) {
        // Compares the top of the line, not its baseline, so a line that is partly visible is
        // still drawn.
        if (baseline - metrics.ascent() > textArea.bottom()) {
            break;  // cut off below
        }
        p.drawText(textArea.left(), baseline, ToQ(line));
        baseline += metrics.lineSpacing();
    }

    p.setClipping(false);
    // QRect::bottom() is the last row inside. In a cell 20 pixels high with a border of 1, inside
    // ends at row 18, so the lower border starts at 18 + 1 = 19.
    const QRect inside = area.adjusted(border, border, -border, -border);
    p.fillRect(QRect(area.topLeft(), QSize(area.width(), border)), Qt::black);
    p.fillRect(QRect(QPoint(area.left(), inside.bottom() + 1), QSize(area.width(), border)),
               Qt::black);
    p.fillRect(QRect(area.topLeft(), QSize(border, area.height())), Qt::black);
    p.fillRect(QRect(QPoint(inside.right() + 1, area.top()), QSize(border, area.height())),
               Qt::black);
}

void CellWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a press and a release on the same cell.
void CellWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared on each release, before the handler runs, so one press gives at most one click.
    pressed_ = false;
    if (click && onClick) {
        onClick();
    }
}

}  // namespace qm::ui
