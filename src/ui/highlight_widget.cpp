/*
 * Paints a frame of four nested rings around the widget's edge and leaves the middle unpainted, so
 * the square underneath shows through.
 */
#include "ui/highlight_widget.h"

#include <QPainter>

namespace qm::ui {

HighlightWidget::HighlightWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void HighlightWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Whatever the terrain, one of the two colours stands out against it.
    const QColor rings[kRings] = {Qt::black, Qt::white, Qt::white, Qt::black};
    QRect ring = rect();
    for (const QColor& colour : rings) {
        // Each ring is what remains between two rectangles: with a line width of 2, a 40 by 40
        // ring leaves 36 by 36 for the next.
        const QRect inside = ring.adjusted(line_, line_, -line_, -line_);
        const QRegion band = QRegion(ring).subtracted(QRegion(inside));
        for (const QRect& part : band) {
            p.fillRect(part, colour);
        }
        ring = inside;
    }
}

void HighlightWidget::SetLineWidth(int pixels) {
    if (pixels != line_) {
        line_ = pixels;
        update();
    }
}

}  // namespace qm::ui
