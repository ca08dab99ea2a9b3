/*
 * Builds a small dialog with a picture, a wrapped text and a Close button, all in the constructor.
 * The widgets belong to the dialog and are freed with it.
 */
#include "ui/author_window.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/quill_picture.h"

namespace qm::ui {

AuthorWindow::AuthorWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Behind the Quill");
    auto* picture = new QLabel(this);
    picture->setPixmap(QuillPicture(64, devicePixelRatioF()));
    auto* text = new QLabel(
        "Quillmark was drawn up, square by square, by a small band of developers who "
        "still argue about whether the swamp is too cheap to cross.\n\n"
        "Thank you for finding the door. Now back to the field!",
        this);
    text->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so it raises rejected and not accepted; connecting the
    // other signal would leave the button without effect.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Only the starting size is set, so the player can still resize the window.
    resize(380, sizeHint().height());
}

}  // namespace qm::ui
