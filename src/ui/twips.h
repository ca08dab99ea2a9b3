#pragma once

#include <QRect>

#include "core/board_view.h"

namespace qm::ui {

// The layout is in twips; at 96 dpi a pixel is 15 twips. Qt scales these
// device-independent pixels on high-dpi screens.
constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, so that neighbouring cells, 720 twips apart
// and 735 wide, share their border pixel.
constexpr int TwipsToPixels(int twips) {
    const int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

inline QRect TwipRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

inline QRect TwipRect(const Control& c) {
    return TwipRect(c.left, c.top, c.width, c.height);
}

}  // namespace qm::ui
