#include "ui/board_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <cmath>

namespace qm::ui {

// A style of its own beneath, so that the application's style is never
// handed over to this one.
BoardStyle::BoardStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int BoardStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) {
        return static_cast<int>(std::lround(own * growth_));
    }
    return own;
}

}  // namespace qm::ui
