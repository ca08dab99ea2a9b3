#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "core/board_view.h"

namespace qm::ui {

// The layout is in twips. At its classic size a pixel is 15 twips (96 dpi);
// Qt scales these device-independent pixels on high-density screens.
constexpr int kTwipsPerPixel = 15;
// The board's text: 11 pixels at the classic size.
constexpr int kFontTwips = 165;

// The one transform from the layout's twips to the board window's pixels:
// every control, font and line width of the board goes through it. One
// uniform scale keeps the layout's proportions at any window size; the
// origin centres the client area in a window of another shape.
class TwipScale {
  public:
    // The classic size: 15 twips to a pixel, the client area at the corner.
    TwipScale() = default;
    TwipScale(double pixelsPerTwip, QPoint origin);
    // The largest scale at which the client area fits in `area`, centred in
    // it; never smaller than the classic size.
    static TwipScale Fitting(QSize area);

    // Where a left (top) edge at `twips` of the client area falls.
    int X(int twips) const { return origin_.x() + Length(twips); }
    int Y(int twips) const { return origin_.y() + Length(twips); }
    // A rectangle of the client area: its edges are mapped, not its size, so
    // that rectangles that meet or stay apart in twips do so in pixels too.
    QRect Rect(int left, int top, int width, int height) const;
    QRect Rect(const Control& c) const { return Rect(c.left, c.top, c.width, c.height); }
    // Board square (x, y). Neighbours overlap by the width of the border, so
    // that their borders fall on one line at any scale.
    QRect Square(int x, int y) const;
    // A control placed inside a frame, relative to the frame.
    QRect InFrame(const Control& c) const;
    // A length in pixels, rounded to the nearest.
    int Length(int twips) const;
    // A line width or a font size: never below one pixel.
    int Pixels(int twips) const;

    double pixelsPerTwip() const { return pixelsPerTwip_; }
    QPoint origin() const { return origin_; }
    // The client area's own size at this scale.
    QSize ClientSize() const { return {Length(kClientWidth), Length(kClientHeight)}; }
    bool operator==(const TwipScale&) const = default;

  private:
    double pixelsPerTwip_ = 1.0 / kTwipsPerPixel;
    QPoint origin_;
};

// The classic size, as the window opens.
inline int TwipsToPixels(int twips) {
    return TwipScale().Length(twips);
}

inline QRect TwipRect(int left, int top, int width, int height) {
    return TwipScale().Rect(left, top, width, height);
}

inline QRect TwipRect(const Control& c) {
    return TwipScale().Rect(c);
}

}  // namespace qm::ui
