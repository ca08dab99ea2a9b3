/*
 * Checks how QtDialogs turns the program's own requests into Qt dialogs, and their outcome back
 * into an Answer, a string or nothing. A call such as ShowMessage blocks until its dialog is
 * closed, so a test first arms WhenModalOpens and then makes the call. The handler runs while the
 * dialog is open, copies what is shown into locals and closes it; the copies are compared after
 * the call has returned. The second constructor argument is run before a message box opens, and is
 * null where a test has nothing to render.
 */
#include "platform/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "modal_answer.h"

namespace qm::platform {
namespace {

using ui::test::WhenModalOpens;

// One row of the table: buttons and icon are what is asked for, shown and qtIcon what the Qt box
// must have for it, and clicked the press that must lead to answer.
struct BoxCase {
    const char* name;
    Buttons buttons;
    Icon icon;
    QMessageBox::StandardButtons shown;
    QMessageBox::StandardButton clicked;  // NoButton: Escape is pressed
    Answer answer;
    QMessageBox::Icon qtIcon;
};

// GoogleTest finds this through the namespace of its argument and prints the name of the case,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

// Empty, but TEST_P needs a fixture that carries the parameter. The plain tests below have other
// suite names, because GoogleTest does not let TEST share a suite with a fixture of its own.
class MessageBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBox, ShowsItsButtonsAndReturnsTheOnePressed) {
    const BoxCase& c = GetParam();
    // Counts the runs of the render function: one box must bring exactly one.
    int renders = 0;
    QtDialogs dialogs([] { return nullptr; }, [&] { ++renders; });
    QString title, text;
    QMessageBox::StandardButtons shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        shown = box->standardButtons();
        icon = box->icon();
        if (c.clicked == QMessageBox::NoButton) {
            // Escape goes in as a key, so the answer depends on which button the box takes for its
            // escape button.
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            box->button(c.clicked)->click();
        }
    });
    MessageRequest request;
    // The carriage return must be gone from the text of the box, while the angle brackets stay as
    // they are and are not escaped.
    request.text = "Are you sure?\r\nReally <sure>?";
    request.title = "Leave Game";
    request.buttons = c.buttons;
    request.icon = c.icon;
    EXPECT_EQ(dialogs.ShowMessage(request), c.answer);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(title, "Leave Game");
    EXPECT_EQ(text, "Are you sure?\nReally <sure>?");
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(icon, c.qtIcon);
}

// Escape gives OK where that is the sole button, No for Yes and No, and Cancel for Retry and
// Cancel. YesNoEscaped, for instance, has NoButton as its press and still expects Answer::No. The
// lambda at the end names each test after its case, so the names must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBox,
    ::testing::Values(
        BoxCase{"OkPressed", Buttons::OK, Icon::None, QMessageBox::Ok, QMessageBox::Ok, Answer::OK,
                QMessageBox::NoIcon},
        BoxCase{"OkEscaped", Buttons::OK, Icon::Information, QMessageBox::Ok, QMessageBox::NoButton,
                Answer::OK, QMessageBox::Information},
        BoxCase{"Yes", Buttons::YesNo, Icon::None, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::Yes, Answer::Yes, QMessageBox::NoIcon},
        BoxCase{"No", Buttons::YesNo, Icon::Question, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No, Answer::No, QMessageBox::Question},
        BoxCase{"YesNoEscaped", Buttons::YesNo, Icon::None, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::NoButton, Answer::No, QMessageBox::NoIcon},
        BoxCase{"Retry", Buttons::RetryCancel, Icon::None, QMessageBox::Retry | QMessageBox::Cancel,
                QMessageBox::Retry, Answer::Retry, QMessageBox::NoIcon},
        BoxCase{"RetryCancelEscaped", Buttons::RetryCancel, Icon::Critical,
                QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::NoButton, Answer::Cancel,
                QMessageBox::Critical}),
    [](const auto& info) { return std::string(info.param.name); });

// defaultAnswer is left as it is, so Enter falls to the first of the two buttons, Yes.
TEST(MessageBoxDefault, EnterAnswersTheFirstButton) {
    QtDialogs dialogs([] { return nullptr; }, nullptr);
    WhenModalOpens<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    MessageRequest request;
    request.buttons = Buttons::YesNo;
    EXPECT_EQ(dialogs.ShowMessage(request), Answer::Yes);
}

TEST(MessageBoxDefault, EnterAnswersTheDefaultTheQuestionNames) {
    QtDialogs dialogs([] { return nullptr; }, nullptr);
    WhenModalOpens<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    MessageRequest request;
    request.buttons = Buttons::YesNo;
    // The one difference from the test above; it moves Enter from Yes to No.
    request.defaultAnswer = Answer::No;
    EXPECT_EQ(dialogs.ShowMessage(request), Answer::No);
}

TEST(MessageBoxRender, TheBoardIsRenderedBeforeTheBoxOpens) {
    // model plays the state of the game and status the window drawn from it. The render callback
    // is the one way from the first to the second.
    std::string model = "It is Otters' turn.";
    QLabel status;
    QtDialogs dialogs([] { return nullptr; },
                      [&] { status.setText(QString::fromStdString(model)); });
    QString behind;
    WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
        // Had the box opened before the rendering, this would be empty, since status has no text
        // until the callback runs.
        behind = status.text();
        box->button(QMessageBox::Ok)->click();
    });
    // Changed after the handler is armed but before the call, so the new text can be behind the
    // box only if ShowMessage renders by itself.
    model = "You rolled a 2 and won the attack!";
    dialogs.ShowMessage(MessageRequest{});
    EXPECT_EQ(behind, "You rolled a 2 and won the attack!");
}

TEST(TextQuestion, ReturnsTheTypedTextOrNothingOnCancel) {
    QtDialogs dialogs([] { return nullptr; }, nullptr);
    QString title, label, preset;
    WhenModalOpens<QInputDialog>([&](QInputDialog* d) {
        title = d->windowTitle();
        label = d->labelText();
        preset = d->textValue();
        // Differs from the preset, so the returned text is seen to be the typed one.
        d->setTextValue("/srv/games");
        d->accept();
    });
    EXPECT_EQ(dialogs.AskText("Enter the default filepath for Quillmark to use.",
                              "Default Filepath", "/home/me"),
              "/srv/games");
    EXPECT_EQ(title, "Default Filepath");
    EXPECT_EQ(label, "Enter the default filepath for Quillmark to use.");
    EXPECT_EQ(preset, "/home/me");

    // Cancel gives nullopt and not the preset x, so a caller can tell it from an answer, even an
    // empty one.
    WhenModalOpens<QInputDialog>([](QInputDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs.AskText("p", "t", "x"), std::nullopt);
}

// A folder's long path shows whole in the field, the box inside the screen.
TEST(TextQuestion, ShowsAWholeLongPathInsideTheScreen) {
    QtDialogs dialogs([] { return nullptr; }, nullptr);
    const QString path =
        "/home/a-player-with-a-long-name/.local/share/Quillmark/Quillmark/Campaigns";
    int fieldWidth = 0;
    int textWidth = 0;
    bool inside = false;
    WhenModalOpens<QInputDialog>([&](QInputDialog* d) {
        // Measured while the dialog is open, with the path in the field's own font. frameGeometry
        // takes in the border and title bar of the window, and availableGeometry leaves out what
        // the desktop keeps for its panels.
        const auto* field = d->findChild<QLineEdit*>();
        fieldWidth = field->contentsRect().width();
        textWidth = field->fontMetrics().horizontalAdvance(path);
        inside = d->screen()->availableGeometry().contains(d->frameGeometry());
        d->reject();
    });
    dialogs.AskText("Enter the default filepath for Quillmark to use.", "Default Filepath",
                    path.toStdString());
    EXPECT_GT(fieldWidth, textWidth);
    EXPECT_TRUE(inside);
}

TEST(FileFilter, BecomesQtsFormAndGivesTheDefaultExtension) {
    // The last column comes from the first pattern of the first pair: *.txt;*.log gives txt, the
    // All pair after Games does not count, and a bare * or an empty filter gives no extension.
    const std::tuple<std::string, QString, QString> cases[] = {
        {"Quillmark Files (*.qmk)|*.qmk", "Quillmark Files (*.qmk)", "qmk"},
        {"Games|*.qmk", "Games (*.qmk)", "qmk"},
        {"Games (*.qmk)|*.qmk|All|*.*", "Games (*.qmk);;All (*.*)", "qmk"},
        {"Texts|*.txt;*.log", "Texts (*.txt *.log)", "txt"},
        {"Anything|*", "Anything (*)", ""},
        {"", "", ""},
    };
    for (const auto& [filter, qt, suffix] : cases) {
        EXPECT_EQ(QtFileFilter(filter), qt) << filter;
        EXPECT_EQ(DefaultSuffix(filter), suffix) << filter;
    }
}

TEST(SaveAs, AsksWithTitleFilterAndOverwriteQuestion) {
    QTemporaryDir folder;
    QtDialogs dialogs([] { return nullptr; }, nullptr);
    FileDialogRequest request;
    request.title = "Save As";
    request.filter = "Quillmark Files (*.qmk)|*.qmk";
    request.initialFolder = folder.path().toStdString();
    // A save must take a new name even with this set: campaign.qmk does not exist in the empty
    // folder and is still returned.
    request.fileMustExist = true;
    request.confirmOverwrite = true;
    QString title, suffix;
    QStringList filters;
    bool save = false, asksOverwrite = false;
    WhenModalOpens<QFileDialog>([&](QFileDialog* d) {
        title = d->windowTitle();
        filters = d->nameFilters();
        suffix = d->defaultSuffix();
        save = d->acceptMode() == QFileDialog::AcceptSave;
        // The Qt option is a negative, so the question is on when the option is off. No such
        // question comes up here, as the chosen file is new.
        asksOverwrite = !d->testOption(QFileDialog::DontConfirmOverwrite);
        d->selectFile(folder.filePath("campaign.qmk"));
        static_cast<QDialog*>(d)->accept();  // QFileDialog's own accept is protected
    });
    const auto chosen = dialogs.AskSaveFile(request);
    EXPECT_EQ(chosen, folder.filePath("campaign.qmk").toStdString());
    EXPECT_EQ(title, "Save As");
    EXPECT_EQ(filters, QStringList{"Quillmark Files (*.qmk)"});
    EXPECT_EQ(suffix, "qmk");
    EXPECT_TRUE(save);
    EXPECT_TRUE(asksOverwrite);

    // The same request again: after a cancel the name chosen before must not come back.
    WhenModalOpens<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs.AskSaveFile(request), std::nullopt);
}

// The size, type and date of a game file show whole in the list of files.
TEST(OpenFile, ShowsTheDetailsOfEveryFileWhole) {
    QTemporaryDir folder;
    for (const char* name : {"Harbour Watch.qmk", "Thornwood.qmk"}) {
        // The file closes at the end of each turn of the loop, so its 423 bytes are written before
        // the dialog lists it.
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(423, 'x'));
    }
    QtDialogs dialogs([] { return nullptr; }, nullptr);
    FileDialogRequest request;
    request.title = "Open";
    request.filter = "Quillmark Files (*.qmk)|*.qmk";
    request.initialFolder = folder.path().toStdString();
    std::vector<std::pair<int, int>> widths;  // needed, given, per column
    bool inside = false;
    WhenModalOpens<QFileDialog>([&](QFileDialog* d) {
        // The name Qt gives the detailed list in its own file dialog; a dialog drawn by the
        // platform would have no such child.
        auto* view = d->findChild<QTreeView*>("treeView");
        ASSERT_NE(view, nullptr);
        const QModelIndex root = view->rootIndex();
        // Qt reads the folder in the background, so the rows and their details can come later than
        // the dialog. Widths are worth measuring once both files are listed and the size of the
        // first has its text.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return view->model()->rowCount(root) == 2 &&
                   !view->model()->index(0, 1, root).data().toString().isEmpty();
        }));
        // Lets layout work that is still queued take place before the columns are measured.
        QApplication::processEvents();
        // An item's text stands between margins of the style's focus frame.
        const int margins =
            2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        // Starts at 1 because the name in column 0 is not judged. For each other column needed
        // ends as the wider of the two rows.
        for (int column = 1; column < view->header()->count(); ++column) {
            int needed = 0;
            for (int row = 0; row < 2; ++row) {
                const QString text = view->model()->index(row, column, root).data().toString();
                needed = std::max(needed, view->fontMetrics().horizontalAdvance(text) + margins);
            }
            widths.emplace_back(needed, view->columnWidth(column));
        }
        inside = d->screen()->availableGeometry().contains(d->frameGeometry());
        d->reject();
    });
    dialogs.AskOpenFile(request);
    // Without this count a short or empty list would pass the loop below unnoticed.
    ASSERT_EQ(widths.size(), 3u);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        EXPECT_LE(widths[i].first, widths[i].second) << "column " << i + 1;
    }
    EXPECT_TRUE(inside);
}

TEST(OpenFile, AsksForAnExistingFile) {
    QtDialogs dialogs([] { return nullptr; }, nullptr);
    FileDialogRequest request;
    request.title = "Open";
    request.filter = "Quillmark Files (*.qmk)|*.qmk";
    request.fileMustExist = true;
    // Starts on a value other than the expected one, so the last check fails if the handler has
    // not read the dialog.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    WhenModalOpens<QFileDialog>([&](QFileDialog* d) {
        mode = d->fileMode();
        d->reject();
    });
    EXPECT_EQ(dialogs.AskOpenFile(request), std::nullopt);
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
}

}  // namespace
}  // namespace qm::platform
