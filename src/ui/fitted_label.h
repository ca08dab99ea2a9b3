#pragma once

#include <QLabel>

namespace qm::ui {

// A word-wrapped label that keeps all of its text in its box: when the text
// does not fit at the font it inherits, it is drawn a size or two smaller,
// down to a floor below which it would no longer be read.
class FittedLabel : public QLabel {
    Q_OBJECT
  public:
    explicit FittedLabel(QWidget* parent = nullptr);
    // Shows text (line breaks as '\n') at the largest size that fits; fits
    // it again when the font of the parent has changed.
    void ShowText(const QString& text);

    // The smallest size, in pixels, a text is shrunk to.
    static constexpr int kSmallestPixels = 7;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Fit();
    bool Fits() const;
    QFont base_;  // the font the text was fitted from
    bool fitting_ = false;
};

}  // namespace qm::ui
