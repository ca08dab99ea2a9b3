#pragma once

#include <QPushButton>

namespace qm::ui {

// A push button that shows the keyboard focus with a ring in the highlight
// colour: the style's own hint is too faint to find on the small "..."
// buttons of the terrain key.
class FocusButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qm::ui
