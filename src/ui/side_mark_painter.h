#pragma once

#include <QPainter>
#include <QRectF>
#include <vector>

#include "rules/square_description.h"

namespace qm::ui {

// The marks that tell the sides apart on the board and in its legend. Each
// is drawn in black and white, so that it stands out on every terrain colour,
// and each side has a shape of its own, so that colour is never needed.
enum class SideMark { Brightpaw, Darkpaw, Nobody };

// The marks of a square, rightmost first.
std::vector<SideMark> MarksOf(const SquareHolders& holders);

// A light disc for brightpaw, a dark square for darkpaw, a hollow diamond
// for a boat or cart of no side, filling `box`.
void PaintSideMark(QPainter& p, const QRectF& box, SideMark mark);

// Where a cell's marks go: its lower right corner, clear of the border,
// sized with the cell.
QRectF SideMarkBox(const QRectF& cell, int fromRight);

// The frame of a chosen square: heavy corner brackets inside the cell,
// unlike the computer's full ring around it, leaving the codes readable.
void PaintChosenFrame(QPainter& p, const QRectF& cell);

}  // namespace qm::ui
