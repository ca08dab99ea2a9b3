/*
 * Paints one square and turns mouse presses into clicks on it. The setters store a new value and
 * ask for a repaint only when it differs. Nothing of the layout is kept: TextLayout works it out
 * afresh at each call from the cell, the scale, the marks and the font. Painting goes from the
 * background over the text to the border, which therefore lies on top.
 */
#include "ui/cell_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qt_text.h"
#include "ui/side_mark_painter.h"

namespace qm::ui {

CellWidget::CellWidget(QWidget* parent) : QWidget(parent) {
    // Tells Qt not to clear the widget first, which holds only as long as paintEvent fills its
    // whole area.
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

void CellWidget::SetMarks(int count) {
    if (count != marks_) {
        marks_ = count;
        update();
    }
}

// Room for the text, in twips: 60 on the left, 30 at the top and right.
QRect CellWidget::TextArea() const {
    const int left = scale_.Pixels(60);
    const int edge = scale_.Pixels(30);
    const int border = scale_.Pixels(kTwipsPerPixel);
    return rect().adjusted(left, edge, -edge, -border);
}

CellTextFit CellWidget::TextLayout() const {
    const QRect textArea = TextArea();
    CellTextRoom room{textArea.width(), textArea.height(), textArea.width(), textArea.height()};
    if (marks_ > 0) {
        // The marks lie over the cell as the board's overlay draws them.
        const QRectF corner = SideMarkBox(QRectF(QPointF(0, 0), QSizeF(size())), marks_ - 1);
        // The box is in the cell's coordinates, while the room counts from the text area's corner.
        // Rounding down leaves a pixel that a mark covers only in part to the mark.
        room.markLeft = static_cast<int>(std::floor(corner.left())) - textArea.left();
        room.markTop = static_cast<int>(std::floor(corner.top())) - textArea.top();
    }
    const int largest = QFontInfo(font()).pixelSize();
    auto metricsAt = [this](int size) {
        QFont sized = font();
        sized.setPixelSize(size);
        const QFontMetrics metrics(sized);
        // The measuring function outlives this call, so it holds its own copy of metrics.
        return TextMetrics{metrics.height(), metrics.lineSpacing(), [metrics](std::string_view s) {
                               return metrics.horizontalAdvance(
                                   QString::fromUtf8(s.data(), static_cast<int>(s.size())));
                           }};
    };
    // Text shrinks to half its size but not below 4 pixels: 13 goes down to 6, and 6 to 4.
    return FitCellText(cell_.text, room, largest, std::max(4, largest / 2), metricsAt);
}

void CellWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = rect();
    p.fillRect(area, ToColor(cell_.background));

    const QRect textArea = TextArea();
    const int border = scale_.Pixels(kTwipsPerPixel);
    if (!cell_.text.empty()) {
        p.setClipRect(textArea);
        p.setPen(ToColor(cell_.foreground));
        const CellTextFit fit = TextLayout();
        QFont sized = font();
        sized.setPixelSize(fit.pixelSize);
        p.setFont(sized);
        const QFontMetrics metrics = p.fontMetrics();
        int baseline = textArea.top() + metrics.ascent();
        for (const std::string& line : fit.lines) {
            if (baseline - metrics.ascent() > textArea.bottom()) {
                break;  // cut off below
            }
            p.drawText(textArea.left(), baseline, ToQ(line));
            baseline += metrics.lineSpacing();
        }
        // The border lies outside textArea, so the clip has to go before it is drawn.
        p.setClipping(false);
    }

    const QRect inside = area.adjusted(border, border, -border, -border);
    p.fillRect(QRect(area.topLeft(), QSize(area.width(), border)), Qt::black);
    // QRect's bottom() is the last row inside: with a height of 40 and a border of 2 it is 37, so
    // the band starts at 38 and covers 38 and 39.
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
    pressed_ = false;
    if (click && onClick) {
        onClick();
    }
}

}  // namespace qm::ui
