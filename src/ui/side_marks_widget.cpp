/*
 * Keeps a copy of the holders and chosen squares last shown and paints from that copy alone. Show
 * compares the board with the copy, stores what differs and asks for those cells to be repainted.
 * CellArea supplies the geometry for both, so the areas invalidated and the areas painted agree.
 */
#include "ui/side_marks_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "rules/chosen_squares.h"
#include "ui/side_mark_painter.h"

namespace qm::ui {
namespace {

// Measured from the left edge of the first column to the right edge of the last, the same zero
// point that CellArea uses.
constexpr double kBoardWidth = CellLeft(kBoardColumns) + kCellWidth - CellLeft(1);
constexpr double kBoardHeight = CellTop(kBoardRows) + kCellHeight - CellTop(1);

}  // namespace

SideMarksWidget::SideMarksWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

// Only the cells whose marks or frame changed are painted again; the board
// beneath shows through, so a larger area would repaint its cells too.
void SideMarksWidget::Show(const BoardWindow& w) {
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            // Squares count from 1 and the arrays have one spare row and column, so coordinates
            // serve as indexes directly.
            SquareHolders& shown =
                holders_.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y));
            const SquareHolders now = HoldersOf(w.g, x, y);
            if (now != shown) {
                shown = now;
                update(CellArea(x, y).toAlignedRect());
            }
        }
    }
    std::vector<Square> chosen = ChosenSquares(w);
    if (chosen != chosen_) {
        // Squares of the old list need their frame removed and those of the new list need one
        // drawn, so chosen_ is replaced only after both have been walked.
        for (const std::vector<Square>* squares : {&chosen_, &chosen}) {
            for (const Square& s : *squares) {
                update(CellArea(s.x, s.y).toAlignedRect());
            }
        }
        chosen_ = std::move(chosen);
    }
}

const SquareHolders& SideMarksWidget::HoldersShown(int x, int y) const {
    return holders_.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y));
}

// The twip layout scaled to the widget, so that the marks follow the cells
// at any size of the window.
QRectF SideMarksWidget::CellArea(int x, int y) const {
    const double sx = width() / kBoardWidth;
    const double sy = height() / kBoardHeight;
    return {(CellLeft(x) - CellLeft(1)) * sx, (CellTop(y) - CellTop(1)) * sy, kCellWidth * sx,
            kCellHeight * sy};
}

void SideMarksWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            const std::vector<SideMark> marks = MarksOf(HoldersShown(x, y));
            const QRectF cell = CellArea(x, y);
            // Uses the same outward-rounded rectangle as update(), so a cell touched only at a
            // fractional edge is not skipped.
            if (marks.empty() || !event->rect().intersects(cell.toAlignedRect())) {
                continue;
            }
            for (std::size_t i = 0; i < marks.size(); ++i) {
                PaintSideMark(p, SideMarkBox(cell, static_cast<int>(i)), marks[i]);
            }
        }
    }
    // Frames come after all marks and therefore lie over them; Qt clips the painter to the area
    // being repainted.
    for (const Square& s : chosen_) {
        PaintChosenFrame(p, CellArea(s.x, s.y));
    }
}

}  // namespace qm::ui
