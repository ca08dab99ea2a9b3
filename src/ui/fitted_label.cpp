/*
 * Fits text by trying font sizes downward from the parent's font until the wrapped text fits the
 * box. A new text, a new parent font or a resize starts the search afresh.
 */
#include "ui/fitted_label.h"

namespace qm::ui {

FittedLabel::FittedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FittedLabel::ShowText(const QString& text) {
    const bool newBase = parentWidget() != nullptr && parentWidget()->font() != base_;
    if (text != this->text() || newBase) {
        setText(text);
        Fit();
    }
}

void FittedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

// Measured the way the label lays its text out, frame and indent included.
bool FittedLabel::Fits() const {
    return minimumSizeHint().width() <= width() && heightForWidth(width()) <= height();
}

void FittedLabel::Fit() {
    // If setFont below leads to a resize event, fitting_ turns the nested call back.
    if (parentWidget() == nullptr || fitting_) {
        return;
    }
    fitting_ = true;
    base_ = parentWidget()->font();
    QFont font = base_;
    setFont(font);
    // From 13 pixels, a text that fits at 11 is tried at 13, 12 and 11. At the floor the loop
    // stops, fitting or not.
    for (int pixels = QFontInfo(font).pixelSize(); pixels > kSmallestPixels && !Fits();) {
        font.setPixelSize(--pixels);
        setFont(font);
    }
    fitting_ = false;
}

}  // namespace qm::ui
