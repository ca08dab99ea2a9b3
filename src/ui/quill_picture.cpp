/*
 * Draws the picture in a fixed grid of 64 units that the painter scales to the requested size,
 * squares first and the quill over them.
 */
#include "ui/quill_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/terrain.h"
#include "platform/qt_text.h"

namespace qm::ui {

QPixmap QuillPicture(int size, qreal devicePixelRatio) {
    // Rounded up so that a fractional size keeps its last pixel: 33 at a ratio of 1.5 gives 49.5,
    // so 50.
    const int pixels = static_cast<int>(std::ceil(size * devicePixelRatio));
    QPixmap picture(pixels, pixels);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The pixmap already carries the pixel ratio, so only the size is scaled here.
    p.scale(size / 64.0, size / 64.0);

    // Four squares of terrain in the board's own colours.
    const std::uint8_t codes[4] = {kPlain, kForest, kOcean, kSand};
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row: i = 2 lands at x 6, y 32.
        const QRectF square(6 + 26 * (i % 2), 6 + 26 * (i / 2), 26, 26);
        p.fillRect(square, ToColor(LookOfTerrain(codes[i]).background));
        p.setPen(QPen(Qt::black, 1.5));
        p.drawRect(square);
    }

    // The quill: a feather from the lower left to the upper right.
    QPainterPath feather;
    feather.moveTo(14, 52);
    feather.cubicTo(24, 34, 40, 16, 58, 6);
    feather.cubicTo(50, 22, 36, 38, 14, 52);
    p.setPen(QPen(QColor(60, 40, 20), 1.5));
    p.setBrush(QColor(250, 244, 226));
    p.drawPath(feather);
    p.drawLine(QPointF(8, 58), QPointF(30, 36));
    return picture;
}

}  // namespace qm::ui
