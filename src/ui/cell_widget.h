#pragma once

#include <QWidget>
#include <functional>

#include "core/board_view.h"
#include "ui/cell_text_layout.h"
#include "ui/twips.h"

namespace qm::ui {

// One square of the board: its terrain colours, a border of one classic
// pixel, and the codes of its units wrapping at blanks, drawn smaller where
// a full square's codes would not otherwise stand whole inside it, clear of
// the side marks in its corner.
class CellWidget : public QWidget {
    Q_OBJECT
  public:
    explicit CellWidget(QWidget* parent = nullptr);
    // Repaints only when the cell's look changed.
    void Show(const Cell& cell);
    const Cell& shown() const { return cell_; }
    // How many side marks the square's corner holds.
    void SetMarks(int count);
    // The codes' lines and their pixel size, as drawn now.
    CellTextFit TextLayout() const;
    std::function<void()> onClick;
    // The border and the room around the text grow with the board.
    void SetScale(const TwipScale& scale);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Cell cell_;
    bool pressed_ = false;
    TwipScale scale_;
    int marks_ = 0;
    QRect TextArea() const;
};

}  // namespace qm::ui
