/*
 * Paints the legend in two passes, first measuring all entries and then drawing each mark and its
 * words from the computed start. The words come from Entries() for the painting and the accessible
 * text alike.
 */
#include "ui/side_key_widget.h"

#include <QPainter>
#include <cmath>

#include "platform/qt_text.h"
#include "ui/side_mark_painter.h"

namespace qm::ui {
namespace {

// Must keep the order and length of Entries(), because painting pairs the two by index.
constexpr SideMark kOrder[] = {SideMark::Brightpaw, SideMark::Darkpaw, SideMark::Nobody};

}  // namespace

SideKeyWidget::SideKeyWidget(QWidget* parent) : QWidget(parent) {
    const QStringList words = Entries();
    const QString said = QString("Side marks: light disc, %1; dark square, %2; hollow diamond, %3")
                             .arg(words[0], words[1], words[2]);
    setAccessibleName(said);
    setToolTip(said);
}

QStringList SideKeyWidget::Entries() {
    return {ToQ(SideWord(1)), ToQ(SideWord(2)), kNoSideLegend};
}

void SideKeyWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetricsF metrics(font());
    const double mark = std::round(metrics.height() * 0.7);
    const double gap = std::round(metrics.averageCharWidth() * 0.6);
    const double space = std::round(metrics.averageCharWidth() * 3);
    const QStringList words = Entries();
    double width = 0;
    for (const QString& word : words) {
        width += mark + gap + metrics.horizontalAdvance(word);
    }
    width += space * (words.size() - 1);
    // Content 220 wide in a widget of 300 starts at 80; in a widget too narrow it starts at 0 and
    // is cut off on the right.
    double x = std::round(std::max(0.0, rect().width() - width));
    const double top = std::round((metrics.height() - mark) / 2);
    p.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < words.size(); ++i) {
        PaintSideMark(p, {x, top, mark, mark}, kOrder[i]);
        x += mark + gap;
        // Text drawn at a point sits on its baseline, so the ascent brings its top to the widget's
        // edge.
        p.drawText(QPointF(x, metrics.ascent()), words[i]);
        x += metrics.horizontalAdvance(words[i]) + space;
    }
}

}  // namespace qm::ui
