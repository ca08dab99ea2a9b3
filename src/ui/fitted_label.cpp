#include "ui/fitted_label.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace qm::ui {

bool TextFits(const QFont& font, const QString& text, QSize box) {
    const QFontMetrics metrics(font);
    static const QRegularExpression kBlanks("\\s+");
    for (const QString& word : text.split(kBlanks, Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > box.width()) {
            return false;
        }
    }
    const QRect needed =
        metrics.boundingRect(QRect(QPoint(0, 0), box), Qt::TextWordWrap | Qt::AlignLeft, text);
    return needed.height() <= box.height();
}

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

void FittedLabel::Fit() {
    if (parentWidget() == nullptr) {
        return;
    }
    base_ = parentWidget()->font();
    QFont font = base_;
    const QSize box = contentsRect().size();
    int pixels = QFontInfo(font).pixelSize();
    while (pixels > kSmallestPixels && !TextFits(font, text(), box)) {
        font.setPixelSize(--pixels);
    }
    if (font != this->font()) {
        setFont(font);
    }
}

}  // namespace qm::ui
