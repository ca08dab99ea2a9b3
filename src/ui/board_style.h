#pragma once

#include <QProxyStyle>

namespace qm::ui {

// The desktop's style for the board's check boxes, with a tick that grows
// with the board (the style draws it at a size of its own otherwise) and a
// plain focus frame, also when the game itself moved the focus there.
class BoardStyle : public QProxyStyle {
    Q_OBJECT
  public:
    BoardStyle();
    // How many times the classic size the board is drawn at.
    void SetGrowth(double growth) { growth_ = growth; }
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

  private:
    double growth_ = 1.0;
};

}  // namespace qm::ui
