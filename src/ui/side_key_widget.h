#pragma once

#include <QWidget>

namespace qm::ui {

// The legend of the side marks: each mark with the words for it, on one
// line that ends at the widget's right edge.
class SideKeyWidget : public QWidget {
    Q_OBJECT
  public:
    explicit SideKeyWidget(QWidget* parent = nullptr);
    // The words after each mark, left to right.
    static QStringList Entries();

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qm::ui
