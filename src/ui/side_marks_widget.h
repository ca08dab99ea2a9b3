#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "board_state/board_window.h"
#include "rules/square_description.h"

namespace qm::ui {

// Lies over the whole board, under the computer's highlight: the mark of
// the side holding each square and the frame of each chosen square. Clicks
// and the pointer pass through to the cells.
class SideMarksWidget : public QWidget {
    Q_OBJECT
  public:
    explicit SideMarksWidget(QWidget* parent = nullptr);
    // Repaints only when a mark or a frame changed.
    void Show(const BoardWindow& w);

    const SquareHolders& HoldersShown(int x, int y) const;
    const std::vector<Square>& ChosenShown() const { return chosen_; }
    // Where cell (x, y) lies in this widget, whatever its size.
    QRectF CellArea(int x, int y) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<std::array<SquareHolders, kBoardRows + 1>, kBoardColumns + 1> holders_{};
    std::vector<Square> chosen_;
};

}  // namespace qm::ui
