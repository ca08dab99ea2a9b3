/*
 * Turns message, text and file requests into modal Qt dialogs and their outcomes back into
 * answers, UTF-8 strings or nullopt. The four questions build a dialog on the stack, get its
 * parent through RenderedParent, so the callback runs before the dialog exists, and block in
 * exec(). Message boxes go through ButtonsOf on the way in and AnswerOf on the way out, both in
 * terms of Qt's standard buttons. The two file questions share SetUp and Chosen, and one split of
 * the filter text feeds both the name filters and the default suffix.
 */
#include "platform/qt_dialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTreeView>
#include <algorithm>
#include <utility>

#include "platform/qt_text.h"

namespace qm::platform {
namespace {

QString PlainLines(const std::string& text) {
    QString lines = ToQ(text);
    // The pair goes first: with lone carriage returns replaced before it, "a\r\nb" would end up
    // with two line breaks instead of one.
    lines.replace("\r\n", "\n");
    lines.replace('\r', '\n');
    return lines;
}

QMessageBox::Icon BoxIcon(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton first;   // the default, as Enter answers
    QMessageBox::StandardButton escape;  // what Escape and the close box answer
};

// OK leaves the switch for the last return, where one button is default and escape at once, so
// closing such a box counts as OK.
ButtonSet ButtonsOf(Buttons buttons) {
    switch (buttons) {
        case Buttons::YesNo:
            return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
        case Buttons::RetryCancel:
            return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry,
                    QMessageBox::Cancel};
        case Buttons::OK:
            break;
    }
    return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

// Each answer and the button that gives it.
constexpr std::pair<Answer, QMessageBox::StandardButton> kAnswerButtons[] = {
    {Answer::OK, QMessageBox::Ok},         {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No},         {Answer::Retry, QMessageBox::Retry},
    {Answer::Cancel, QMessageBox::Cancel},
};

QMessageBox::StandardButton StandardButtonOf(Answer answer) {
    for (const auto& [known, button] : kAnswerButtons) {
        if (known == answer) {
            return button;
        }
    }
    return QMessageBox::Ok;
}

// A box that ends without a clicked button yields no known button; the fallback then gives the
// same answer as the escape button in ButtonsOf, so the two must be changed together.
Answer AnswerOf(QMessageBox::StandardButton button, Buttons buttons) {
    for (const auto& [answer, known] : kAnswerButtons) {
        if (known == button) {
            return answer;
        }
    }
    return buttons == Buttons::YesNo
               ? Answer::No
               : (buttons == Buttons::RetryCancel ? Answer::Cancel : Answer::OK);
}

// Splits "description|patterns|description|patterns" into pairs. A last part without a partner is
// dropped: "A|*.a|B" gives only (A, *.a), and an empty filter gives no pairs.
std::vector<std::pair<std::string, std::string>> FilterPairs(const std::string& filter) {
    std::vector<std::pair<std::string, std::string>> pairs;
    const QStringList parts = ToQ(filter).split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        pairs.emplace_back(FromQ(parts.at(i)), FromQ(parts.at(i + 1)));
    }
    return pairs;
}

std::optional<std::string> Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return FromQ(dialog.selectedFiles().first());
}

// The field is as wide as the text it offers (a folder's whole path), as far
// as the screen allows; a path cut at the field's edge hides where games go.
void FitTextField(QInputDialog& dialog) {
    auto* field = dialog.findChild<QLineEdit*>();
    if (field == nullptr) {
        return;
    }
    const QFontMetrics metrics = field->fontMetrics();
    // Room for the frame, the margins and the text cursor.
    const int wanted = metrics.horizontalAdvance(dialog.textValue()) + 3 * metrics.height();
    const QScreen* screen = dialog.screen();
    // At most four fifths of the usable width: on a screen 1920 wide the limit is 1536, so a
    // wanted 900 stays and 2000 is cut to 1536. With no screen known there is no limit.
    const int room = screen != nullptr ? screen->availableGeometry().width() * 4 / 5 : wanted;
    field->setMinimumWidth(std::min(wanted, room));
}

// Qt sizes the columns of a file's size, type and date for samples of its
// own, which cut ours short ("423...tes"): once the folder is read they are
// made as wide as what they show, the dialog wider to match, within the
// screen.
void FitDetailColumns(QFileDialog& dialog) {
    // Both are inner widgets of Qt's own file dialog, found by type and object name; where they
    // are absent the dialog keeps its sizes.
    auto* view = dialog.findChild<QTreeView*>("treeView");
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (view == nullptr || files == nullptr) {
        return;
    }
    // Runs again for each folder that finishes loading. The view is the context object, so the
    // connection ends with it and the captured references are not used after the dialog is gone.
    QObject::connect(files, &QFileSystemModel::directoryLoaded, view, [&dialog, view] {
        const int before = view->header()->length();
        // Column 0, the file name, keeps its width.
        for (int column = 1; column < view->header()->count(); ++column) {
            view->resizeColumnToContents(column);
        }
        const int grown = view->header()->length() - before;
        const QScreen* screen = dialog.screen();
        if (grown <= 0 || screen == nullptr) {
            return;
        }
        const QRect room = screen->availableGeometry();
        // resize() counts without the window frame, so the frame's width is taken off the
        // screen's. With a dialog of 700, columns grown by 120, a frame of 10 and a screen of
        // 1920, the result is min(820, 1910) = 820.
        const int extra = dialog.frameGeometry().width() - dialog.width();
        dialog.resize(std::min(dialog.width() + grown, room.width() - extra), dialog.height());
        // Grown to the right, it keeps inside the screen.
        const int over = dialog.frameGeometry().right() - room.right();
        if (over > 0) {
            // Moves left by the overhang, but not past the left edge: a right edge at 1999 on a
            // screen ending at 1919 moves it by 80.
            dialog.move(std::max(room.left(), dialog.x() - over), dialog.y());
        }
    });
}

void SetUp(QFileDialog& dialog, const FileDialogRequest& request) {
    dialog.setWindowTitle(ToQ(request.title));
    dialog.setNameFilter(QtFileFilter(request.filter));
    dialog.setDefaultSuffix(DefaultSuffix(request.filter));
    // Connected before the folder is set below, so that the loading of that folder is noticed.
    FitDetailColumns(dialog);
    if (!request.initialFolder.empty()) {
        dialog.setDirectory(ToQ(request.initialFolder));
    }
}

}  // namespace

QString QtFileFilter(const std::string& filter) {
    QStringList filters;
    for (const auto& [description, patterns] : FilterPairs(filter)) {
        QString entry = ToQ(description);
        // Qt separates patterns by spaces: "Texts|*.txt;*.log" becomes "Texts (*.txt *.log)".
        const QString wanted = ToQ(patterns).replace(';', ' ');
        // Qt reads the patterns from the parentheses of the description.
        if (!entry.contains('(' + wanted + ')')) {
            entry += " (" + wanted + ")";
        }
        filters << entry;
    }
    return filters.join(";;");
}

QString DefaultSuffix(const std::string& filter) {
    const auto pairs = FilterPairs(filter);
    if (pairs.empty()) {
        return {};
    }
    const QString first = ToQ(pairs.front().second).split(';').first().trimmed();
    // Only a plain extension will do as a suffix: "*.qmk;*.txt" gives "qmk" and "*.tar.gz" gives
    // "tar.gz", while "*.*" has a second star and gives none.
    return first.startsWith("*.") && first.indexOf('*', 2) < 0 ? first.mid(2) : QString();
}

QtDialogs::QtDialogs(std::function<QWidget*()> parent, std::function<void()> beforeModal)
    : parent_(std::move(parent)), beforeModal_(std::move(beforeModal)) {}

// Either callback may be empty. The parent is asked for anew at each question, so it is the window
// current at that moment, and without one the dialog has no parent.
QWidget* QtDialogs::RenderedParent() {
    if (beforeModal_) {
        beforeModal_();
    }
    return parent_ ? parent_() : nullptr;
}

Answer QtDialogs::ShowMessage(const MessageRequest& request) {
    QMessageBox box(RenderedParent());
    box.setWindowTitle(ToQ(request.title));
    // Left to itself, Qt guesses the format and could read angle brackets in the text as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(PlainLines(request.text));
    box.setIcon(BoxIcon(request.icon));
    const ButtonSet set = ButtonsOf(request.buttons);
    // The default and escape buttons are looked up among the box's own, so the set has to be in
    // place before them.
    box.setStandardButtons(set.buttons);
    box.setDefaultButton(request.defaultAnswer ? StandardButtonOf(*request.defaultAnswer)
                                               : set.first);
    box.setEscapeButton(set.escape);
    if (request.topmost) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    box.exec();
    return AnswerOf(box.standardButton(box.clickedButton()), request.buttons);
}

std::optional<std::string> QtDialogs::AskText(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) {
    QInputDialog dialog(RenderedParent());
    dialog.setWindowTitle(ToQ(title));
    dialog.setLabelText(PlainLines(prompt));
    dialog.setTextValue(ToQ(defaultText));
    dialog.setInputMode(QInputDialog::TextInput);
    // The width is measured from the text value, so this comes after setTextValue.
    FitTextField(dialog);
    // Cancelling gives nullopt, which differs from an empty text that was accepted.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return FromQ(dialog.textValue());
}

// A save dialog cannot ask for a file that already exists without making
// Save As useless for a new name; the folder, though, must exist.
std::optional<std::string> QtDialogs::AskSaveFile(const FileDialogRequest& request) {
    QFileDialog dialog(RenderedParent());
    SetUp(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option is the negative one, hence the inversion.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    return Chosen(dialog);
}

std::optional<std::string> QtDialogs::AskOpenFile(const FileDialogRequest& request) {
    QFileDialog dialog(RenderedParent());
    SetUp(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Without fileMustExist a typed name may come back for a file that does not exist, and the
    // caller has to expect that.
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    return Chosen(dialog);
}

}  // namespace qm::platform
