/*
 * Converts layout measures in twips to pixels with one scale for both directions and an origin
 * that centres the layout.
 */
#include "ui/twips.h"

#include <algorithm>
#include <cmath>

namespace qm::ui {

TwipScale::TwipScale(double pixelsPerTwip, QPoint origin)
    : pixelsPerTwip_(pixelsPerTwip), origin_(origin) {}

TwipScale TwipScale::Fitting(QSize area) {
    const double across = static_cast<double>(area.width()) / kClientWidth;
    const double down = static_cast<double>(area.height()) / kClientHeight;
    // The tighter direction decides, but never below one pixel per kTwipsPerPixel twips; a smaller
    // area then gets origin 0 and the layout runs past it.
    const double scale = std::max(std::min(across, down), 1.0 / kTwipsPerPixel);
    const TwipScale sized(scale, QPoint());
    const QSize client = sized.ClientSize();
    return {scale, QPoint(std::max(0, (area.width() - client.width()) / 2),
                          std::max(0, (area.height() - client.height()) / 2))};
}

QRect TwipScale::Rect(int left, int top, int width, int height) const {
    const int x = X(left);
    const int y = Y(top);
    // Sizes are differences of converted edges, so rectangles sharing an edge in twips share it in
    // pixels.
    return {x, y, X(left + width) - x, Y(top + height) - y};
}

QRect TwipScale::Square(int x, int y) const {
    // Cells are wider than their spacing, so each square reaches over the next by this border.
    const int border = Pixels(kCellWidth - (CellLeft(2) - CellLeft(1)));
    const int left = X(CellLeft(x));
    const int top = Y(CellTop(y));
    return {left, top, X(CellLeft(x + 1)) - left + border, Y(CellTop(y + 1)) - top + border};
}

QRect TwipScale::InFrame(const Control& c) const {
    return TwipScale(pixelsPerTwip_, QPoint()).Rect(c);
}

int TwipScale::Length(int twips) const {
    return static_cast<int>(std::lround(twips * pixelsPerTwip_));
}

int TwipScale::Pixels(int twips) const {
    // At 1/15 pixel per twip, 5 twips round to 0 and become 1, so thin lines stay visible.
    return std::max(1, Length(twips));
}

}  // namespace qm::ui
