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
    const QColor rings[kRings] = {Qt::black, Qt::white, Qt::black};
    QRect ring = rect().adjusted(0, 0, -1, -1);
    for (const QColor& colour : rings) {
        p.setPen(QPen(colour, kRingWidth));
        p.drawRect(ring);
        ring.adjust(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth);
    }
}

}  // namespace qm::ui
