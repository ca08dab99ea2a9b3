/*
 * Works out which side marks a square needs, where each goes in its cell, and how the marks and
 * the chosen frame are painted. The position of a mark in the list from MarksOf serves as the
 * fromRight argument of SideMarkBox. Both painting functions save and restore the painter, so
 * callers keep their own pen and brush.
 */
#include "ui/side_mark_painter.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace qm::ui {
namespace {

// Shares of the cell's height.
constexpr double kMarkSize = 0.16;
constexpr double kMarkInset = 0.07;  // clear of the chosen frame
constexpr double kMarkGap = 0.04;
constexpr double kBracketLength = 0.3;
constexpr double kBracketWidth = 0.05;

const QColor kChosenColour(255, 0, 255);  // no terrain has it

}  // namespace

// The three flags are tested independently, so a square may get several marks, or an empty list
// when none is set.
std::vector<SideMark> MarksOf(const SquareHolders& holders) {
    std::vector<SideMark> marks;
    if (holders.brightpaw) {
        marks.push_back(SideMark::Brightpaw);
    }
    if (holders.darkpaw) {
        marks.push_back(SideMark::Darkpaw);
    }
    if (holders.nobody) {
        marks.push_back(SideMark::Nobody);
    }
    return marks;
}

QRectF SideMarkBox(const QRectF& cell, int fromRight) {
    // Whole pixels keep the small marks crisp.
    const double size = std::max(5.0, std::round(cell.height() * kMarkSize));
    // A cell 40 high gives a mark of 6, an inset of 3 and a gap of 2, so the mark with fromRight 1
    // ends 3 + 8 = 11 from the right edge. The lower limits keep marks visible in very small
    // cells.
    const double inset = std::max(2.0, std::round(cell.height() * kMarkInset));
    const double gap = std::max(1.0, std::round(cell.height() * kMarkGap));
    const double right = cell.right() - inset - fromRight * (size + gap);
    return {right - size, cell.bottom() - inset - size, size, size};
}

void PaintSideMark(QPainter& p, const QRectF& box, SideMark mark) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double line = std::max(1.0, box.height() / 8);
    // A pen is centred on its path, so moving in by half its width keeps the outline of the disc
    // and the square inside the box.
    const QRectF inner = box.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    switch (mark) {
        case SideMark::Brightpaw:
            p.setPen(QPen(Qt::black, line));
            p.setBrush(Qt::white);
            p.drawEllipse(inner);
            break;
        case SideMark::Darkpaw:
            p.setPen(QPen(Qt::white, line));
            p.setBrush(Qt::black);
            p.drawRect(inner);
            break;
        case SideMark::Nobody: {
            QPainterPath diamond;
            diamond.moveTo(inner.center().x(), inner.top());
            diamond.lineTo(inner.right(), inner.center().y());
            diamond.lineTo(inner.center().x(), inner.bottom());
            diamond.lineTo(inner.left(), inner.center().y());
            diamond.closeSubpath();
            p.setBrush(Qt::NoBrush);
            // The wide white line goes first and the black one over its middle, leaving a white
            // rim on both sides: with a line of 2, white is 5 wide and 1.5 shows on each side.
            p.setPen(QPen(Qt::white, line * 2.5));
            p.drawPath(diamond);
            p.setPen(QPen(Qt::black, line));
            p.drawPath(diamond);
            break;
        }
    }
    p.restore();
}

void PaintChosenFrame(QPainter& p, const QRectF& cell) {
    p.save();
    const double width = std::max(2.0, std::round(cell.height() * kBracketWidth));
    const double length = std::round(cell.width() * kBracketLength);
    // Inside the cell's one-pixel border.
    const QRectF r = cell.adjusted(1, 1, -1, -1);
    // Two arms for each corner, one lying and one standing, which overlap where they meet. A cell
    // of 40 by 40 gets arms 12 long and 2 thick.
    const QRectF corners[] = {
        {r.left(), r.top(), length, width},
        {r.left(), r.top(), width, length},
        {r.right() - length, r.top(), length, width},
        {r.right() - width, r.top(), width, length},
        {r.left(), r.bottom() - width, length, width},
        {r.left(), r.bottom() - length, width, length},
        {r.right() - length, r.bottom() - width, length, width},
        {r.right() - width, r.bottom() - length, width, length},
    };
    for (const QRectF& arm : corners) {
        p.fillRect(arm, kChosenColour);
    }
    p.restore();
}

}  // namespace qm::ui
