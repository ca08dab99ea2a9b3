/*
 * Draws the warning sign on a transparent pixmap, using coordinates of a 48 by 48 square that are
 * scaled to the size asked for.
 */
#include "ui/alert_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace qm::ui {

QPixmap AlertPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 96 the factor is 2: the tip at (24, 4) lands on (48, 8), and the 2.5 wide outline
    // becomes 5 wide.
    p.scale(size / 48.0, size / 48.0);

    QPainterPath triangle;
    triangle.moveTo(24, 4);
    triangle.lineTo(45, 42);
    triangle.lineTo(3, 42);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(40, 30, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(250, 204, 21));
    p.drawPath(triangle);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 0));
    p.drawRoundedRect(QRectF(21.5, 15, 5, 16), 2.5, 2.5);
    p.drawEllipse(QRectF(21.5, 33, 5, 5));
    return picture;
}

}  // namespace qm::ui
