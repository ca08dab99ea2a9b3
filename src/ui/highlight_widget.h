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
    // One-pixel rings from the outside in: black, white, white, black.
    static constexpr int kRings = 4;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qm::ui
