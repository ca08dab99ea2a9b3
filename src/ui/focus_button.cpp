#include "ui/focus_button.h"

#include <QPainter>
#include <algorithm>

namespace qm::ui {

void FocusButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter p(this);
    // Two pixels on a small button, more as the board grows.
    const double width = std::max(2, height() / 12);
    QPen ring(palette().color(QPalette::Highlight), width);
    ring.setJoinStyle(Qt::MiterJoin);
    p.setPen(ring);
    const double inset = width / 2;
    p.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace qm::ui
