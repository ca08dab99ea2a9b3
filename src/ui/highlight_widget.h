#pragma once

#include <QWidget>

namespace qm::ui {

// The frame the computer opponent puts over the square it clicks: a white
// band between black lines, so that it stands out on every terrain colour and
// leaves the codes inside readable. Clicks pass through it.
class HighlightWidget : public QWidget {
    Q_OBJECT
  public:
    explicit HighlightWidget(QWidget* parent = nullptr);
    // Rings from the outside in: black, white, white, black.
    static constexpr int kRings = 4;
    // Each ring's width: one pixel at the classic size, more on a larger board.
    void SetLineWidth(int pixels);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int line_ = 1;
};

}  // namespace qm::ui
