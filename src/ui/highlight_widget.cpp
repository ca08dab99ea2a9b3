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
    QRect ring = rect().adjusted(0, 0, -1, -1);
    for (const QColor& colour : rings) {
        p.setPen(colour);
        p.drawRect(ring);
        ring.adjust(1, 1, -1, -1);
    }
}

}  // namespace qm::ui
