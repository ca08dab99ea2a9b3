/*
 * Shows status text as rich text with marked access keys and hands left double clicks to a
 * callback.
 */
#include "ui/status_label.h"

#include <QMouseEvent>

#include "ui/access_key_text.h"

namespace qm::ui {

StatusLabel::StatusLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without this the white Window colour set below would not be painted.
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::white);
    look.setColor(QPalette::WindowText, Qt::black);
    setPalette(look);
}

void StatusLabel::ShowText(const std::string& text) {
    // text_ starts out empty, so shown_ is what lets a first empty text through.
    if (shown_ && text == text_) {
        return;
    }
    shown_ = true;
    text_ = text;
    setText(AccessKeyHtml(text));
}

void StatusLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onDoubleClick) {
        onDoubleClick();
    }
}

}  // namespace qm::ui
