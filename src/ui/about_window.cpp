/*
 * Builds the about dialog with a picture on the left, a column of texts beside it and an OK button
 * below. The constructor makes the labels and layouts once, while the size is worked out in
 * showEvent. The scenario sentence comes from a static method and can be had without a window.
 */
#include "ui/about_window.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "launcher/list_names.h"
#include "platform/qt_text.h"
#include "ui/quill_picture.h"

#ifndef QM_VERSION
// A build that sets its own version must define it as quoted text, since it is appended to a
// QString.
#define QM_VERSION "0.0.0"
#endif

namespace qm::ui {

std::string AboutWindow::ScenarioSentence() {
    // The number is fixed text while the names come from ListNames, so the two have to be kept in
    // step by hand.
    std::string sentence = "This version holds twelve scenarios: ";
    ListNames(true, sentence);
    // The opening words keep the string from being empty, so back() is valid whatever ListNames
    // adds.
    sentence.back() = '.';  // the list ends in a blank
    return sentence;
}

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Quillmark");
    setModal(false);

    auto* picture = new QLabel(this);
    picture->setPixmap(QuillPicture(96, devicePixelRatioF()));
    picture->setAlignment(Qt::AlignTop);

    auto* name = new QLabel("<b style=\"font-size: 18pt\">Quillmark</b>", this);
    auto* version = new QLabel(QString("Version ") + QM_VERSION, this);
    auto* blurb = new QLabel(
        "A turn-based game of tactics for two sides, the brightpaws and the darkpaws, "
        "on a board of plains, mountains, water, sand, swamp and forest. Move your groups, "
        "storm the fortresses and keep one piece standing longer than your opponent.",
        this);
    auto* scenarios = new QLabel(ToQ(ScenarioSentence()), this);
    auto* credits = new QLabel(
        "Written by the Quillmark developers in C++ with the Qt toolkit. "
        "Thanks to everyone who played the early boards and told us where they got stuck.",
        this);
    for (QLabel* text : {blurb, scenarios, credits}) {
        // Wrapped labels report a height that depends on their width, which the calculation in
        // showEvent relies on.
        text->setWordWrap(true);
    }

    auto* texts = new QVBoxLayout;
    for (QLabel* label : {name, version, blurb, scenarios, credits}) {
        texts->addWidget(label);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Accepting hides the dialog but does not delete it, as no delete-on-close attribute is set
    // here.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

// The height comes from the width the paragraphs wrap at: a size hint is
// taken at a width of its own and cuts their last lines.
void AboutWindow::showEvent(QShowEvent* event) {
    // With an average letter of 7 pixels this asks for 88 * 7 = 616 pixels; the layout's minimum
    // wins if it is wider.
    const int width = std::max(kWidthInLetters * fontMetrics().averageCharWidth(),
                               layout()->minimumSize().width());
    setFixedSize(width, layout()->totalHeightForWidth(width));
    QDialog::showEvent(event);
}

}  // namespace qm::ui
