/*
 * Adapts two things of the underlying style, the indicator size and the focus frame, to growth_,
 * and passes the rest through. A new growth shows only once the widgets measure and paint again.
 */
#include "ui/board_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace qm::ui {

// A style of its own beneath, so that the application's style is never
// handed over to this one.
BoardStyle::BoardStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int BoardStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) {
        // An indicator of 13 pixels at growth 1.5 gives 19.5, rounded to 20.
        return static_cast<int>(std::lround(own * growth_));
    }
    return own;
}

void BoardStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    // Growth 1 gives a pen of 2 pixels; a very small growth still leaves 1.
    const double width = std::max(1.0, std::round(2 * growth_));
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), width));
    painter->setBrush(Qt::NoBrush);
    // A pen straddles its line, so half its width inward keeps the frame inside the rectangle.
    const double inset = width / 2;
    painter->drawRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}

}  // namespace qm::ui
