#include "ui/cell_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt_text.h"
#include "ui/cell_text_layout.h"

namespace qm::ui {

CellWidget::CellWidget(QWidget* parent) : QWidget(parent) {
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

void CellWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = rect();
    p.fillRect(area, ToColor(cell_.background));

    const QRect textArea = area.adjusted(kTextInset, 2, -2, -1);
    p.setClipRect(textArea);
    p.setPen(ToColor(cell_.foreground));
    const QFontMetrics metrics = p.fontMetrics();
    auto measure = [&](std::string_view s) {
        return metrics.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<int>(s.size())));
    };
    int baseline = textArea.top() + metrics.ascent();
    for (const std::string& line : WrapAtBlanks(cell_.text, textArea.width(), measure)) {
        if (baseline - metrics.ascent() > textArea.bottom()) {
            break;  // cut off below
        }
        p.drawText(textArea.left(), baseline, ToQ(line));
        baseline += metrics.lineSpacing();
    }

    p.setClipping(false);
    p.setPen(Qt::black);
    p.drawRect(area.adjusted(0, 0, -1, -1));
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
