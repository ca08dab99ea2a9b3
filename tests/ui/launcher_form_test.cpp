// The launcher window on the offscreen screen: it shows the launcher's
// model control for control, and a person's clicks, typing and focus reach
// the launcher's logic.

#include "ui/launcher_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>

#include "files/file_system.h"
#include "launcher/launcher_input.h"
#include "launcher/launcher_ports.h"
#include "support/fake_ports.h"
#include "support/fake_window_host.h"
#include "support/temp_folder.h"

namespace qm::ui {
namespace {

// Each name is looked up both in the model and in the window, so a control is compared only if it
// is listed here.
constexpr const char* kControlNames[] = {
    "lblProgramName", "lblInstructions", "txtNewFilePath", "cmdNew",       "fileLoad",
    "cmdLoad",        "cmdDelete",       "lblYouAre",      "txtLocation",  "cmdBrowse",
    "lblFolderNote",  "cmdBackGround",   "txtBackGround",  "lstScenarios", "lblScenarioBackground",
    "chkComputer",    "cmdExit",
};

// What a widget shows as its caption.
QString ShownText(QWidget* w) {
    // Push buttons and check boxes share this base class, so one cast serves both.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        return b->text();
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return label->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text();
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
        return text->toPlainText();
    }
    // Lists end up here with an empty string; their entries are compared row by row elsewhere.
    return {};
}

// Joins a real temporary folder and real game files to fake dialogs and a fake window host. Tests
// prepare the folder, call Open, act on the widgets and then read the model, the window or the
// fakes. The helpers are public because the state cases call them from lambdas outside the class.
class LauncherWindow : public ::testing::Test {
  public:
    LauncherWindow() {
        l.ports.dialogs = &dialogs;
        l.ports.host = &host;
        // The path is read when the launcher asks for it, so a test can still change folderPath
        // before Open.
        l.ports.defaultPath = [this] { return folderPath; };
        // New games really are written to disk, which lets a test compare the bytes of the file.
        l.ports.writeNewGame = GameFileNewGameWriter(RealFileSystem());
    }

    void Open() {
        // The model is loaded before the form is built on it. The wait for activation matters
        // because the tests check focus and send keys, and both depend on an active window.
        Form_Load(l);
        form = std::make_unique<LauncherForm>(l);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename T>
    T* Find(const char* name) const {
        // The cast gives null for a missing widget as well as for one of another type; the failure
        // names the control in both cases.
        auto* widget = qobject_cast<T*>(form->Widget(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QPoint EntryAt(const char* list, int row) const {
        QListWidget* w = Find<QListWidget>(list);
        // Rows count from 0 here, and the point is in the coordinates of the list's viewport, not
        // of the list.
        return w->visualItemRect(w->item(row)).center();
    }
    void ClickEntry(const char* list, int row) {
        // A Qt item view takes its mouse events through the viewport, so the click is sent there.
        QTest::mouseClick(Find<QListWidget>(list)->viewport(), Qt::LeftButton, {},
                          EntryAt(list, row));
    }
    // Through the window, as the window system sends it: press, release,
    // press, which Qt turns into the double click.
    void DoubleClickEntry(const char* list, int row) {
        QWidget* viewport = Find<QListWidget>(list)->viewport();
        // The window handle expects window coordinates, so the entry's point is mapped from the
        // viewport to the form first.
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {},
                           viewport->mapTo(form.get(), EntryAt(list, row)));
    }
    // Key by key, as a keyboard of any layout gives letters beyond ASCII.
    void Type(const QString& text) {
        QLineEdit* field = Find<QLineEdit>("txtNewFilePath");
        for (const QChar c : text) {
            // The line edit inserts the event's text, so the key code can stay unknown. sendEvent
            // delivers at once: when Type returns, the field has handled every character.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &release);
        }
    }
    // Looked up as a plain QWidget so that it serves the check box as well as the push buttons.
    void Click(const char* button) { QTest::mouseClick(Find<QWidget>(button), Qt::LeftButton); }

    // Every control of the model, as the window shows it.
    void ExpectWindowShowsModel(const std::string& when) {
        for (const char* name : kControlNames) {
            const FormControl* c = FindLauncherControl(l.v, name);
            QWidget* w = form->Widget(name);
            ASSERT_NE(w, nullptr) << name;
            EXPECT_EQ(w->isVisible(), c->visible) << name << " " << when;
            EXPECT_EQ(w->isEnabled(), c->enabled) << name << " " << when;
            // A list has entries and a selection in place of a caption; both are compared below.
            if (!qobject_cast<QListWidget*>(w)) {
                EXPECT_EQ(ShownText(w).toStdString(), c->caption) << name << " " << when;
            }
        }
        for (const char* list : {"fileLoad", "lstScenarios"}) {
            const FormControl* c = FindLauncherControl(l.v, list);
            QListWidget* w = Find<QListWidget>(list);
            // Stops on a different count, so that the loop's row is valid in the widget and in the
            // model's entries alike.
            ASSERT_EQ(w->count(), static_cast<int>(c->entries.size())) << list << " " << when;
            for (int row = 0; row < w->count(); ++row) {
                EXPECT_EQ(w->item(row)->text().toStdString(), c->entries.at(row)) << list;
            }
            // The model counts selections from 1 with 0 for none, Qt from 0 with -1 for none:
            // selected 5 is row 4, and 0 is -1.
            EXPECT_EQ(w->currentRow(), c->selected - 1) << list << " " << when;
        }
        EXPECT_EQ(form->windowTitle(), "Quillmark Splash Screen");
        EXPECT_EQ(form->focusWidget(), form->Widget(l.v.focus)) << when;
        for (const char* button : {"cmdNew", "cmdLoad", "cmdDelete", "cmdBrowse", "cmdExit"}) {
            // Checks the buttons that must not be the default too, so a frame left on the previous
            // button is noticed.
            EXPECT_EQ(Find<QPushButton>(button)->isDefault(), l.v.defaultButton == button)
                << button << " " << when;
        }
    }

    // Declaration order matters: folderPath is taken from folder, and form comes last so that it
    // is destroyed before the model it was built on.
    qm::test::TempFolder folder;
    std::string folderPath = folder.path();
    qm::test::FakeDialogs dialogs;
    qm::test::FakeWindowHost host;
    Launcher l;
    std::unique_ptr<LauncherForm> form;
};

// One state of the launcher: reach brings a freshly opened window to it by clicks and typing, and
// what names it in failure messages.
struct ShownState {
    const char* what;
    std::function<void(LauncherWindow&)> reach;
};

void PrintTo(const ShownState& s, std::ostream* os) {
    *os << s.what;
}

class LauncherStates : public LauncherWindow, public ::testing::WithParamInterface<ShownState> {};

TEST_P(LauncherStates, TheWindowShowsEveryControlAsTheModelHasIt) {
    // Two files are needed because one case clicks row 1, the second entry. One extension is in
    // capitals.
    folder.Touch("Harbour.qmk");
    folder.Touch("Ridge.QMK");
    Open();
    GetParam().reach(*this);
    ExpectWindowShowsModel(GetParam().what);
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, LauncherStates,
    ::testing::Values(
        ShownState{"opened", [](LauncherWindow&) {}},
        ShownState{"a saved game clicked", [](LauncherWindow& t) { t.ClickEntry("fileLoad", 1); }},
        ShownState{"a name typed", [](LauncherWindow& t) { t.Type("Raid"); }},
        ShownState{"the scenario step",
                   [](LauncherWindow& t) {
                       // Every case starts from a new window, so the later steps repeat the
                       // earlier ones: the name, then cmdNew for the scenarios, then cmdNew again
                       // for the first player's name.
                       t.Type("Raid");
                       t.Click("cmdNew");
                       t.ClickEntry("lstScenarios", 4);
                   }},
        ShownState{"the first name step",
                   [](LauncherWindow& t) {
                       t.Type("Raid");
                       t.Click("cmdNew");
                       t.ClickEntry("lstScenarios", 4);
                       t.Click("cmdNew");
                       t.Click("chkComputer");
                   }},
        ShownState{"the background text", [](LauncherWindow& t) { t.Click("cmdBackGround"); }}));

TEST_F(LauncherWindow, TheProgramsNameIsLargeAndBoldTheInstructionsInASerifFace) {
    Open();
    auto* name = Find<QLabel>("lblProgramName");
    EXPECT_EQ(name->font().family(), "Arial");
    // font() returns what was requested, while QFontInfo describes the face really in use, so the
    // bold and size checks hold under font substitution too.
    EXPECT_TRUE(QFontInfo(name->font()).bold()) << "also where Arial itself is missing";
    EXPECT_GT(QFontInfo(name->font()).pixelSize(), 2 * QFontInfo(form->font()).pixelSize());
    auto* instructions = Find<QLabel>("lblInstructions");
    EXPECT_EQ(instructions->font().family(), "Times New Roman");
    // The style hint guides Qt to another serif face when the named one is not installed.
    EXPECT_EQ(instructions->font().styleHint(), QFont::Serif);
    EXPECT_EQ(instructions->buddy(), form->Widget("txtNewFilePath")) << "Alt+T reaches the field";
}

// Text typed into the name field, the part of it that must remain, and whether cmdNew is enabled
// afterwards.
struct TypedCase {
    const char* what;
    QString typed;
    QString kept;
    bool newEnabled;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.what;
}

class NameFieldTyping : public LauncherWindow, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(NameFieldTyping, KeepsWhatAGameFileCanHold) {
    const TypedCase& c = GetParam();
    Open();
    Type(c.typed);
    EXPECT_EQ(Find<QLineEdit>("txtNewFilePath")->text(), c.kept);
    // The model must hold the filtered text as well, not only the widget.
    EXPECT_EQ(l.v.txtNewFilePath.caption, c.kept.toStdString());
    EXPECT_EQ(Find<QPushButton>("cmdNew")->isEnabled(), c.newEnabled);
}

// Unsuitable characters are dropped one at a time and the rest is kept: the last case loses two
// letters and leaves Raid. At 55 letters the last is refused and 54 remain. Blanks stay in the
// field but do not enable cmdNew.
INSTANTIATE_TEST_SUITE_P(
    Launcher, NameFieldTyping,
    ::testing::Values(TypedCase{"a name", "Raid", "Raid", true},
                      TypedCase{"blanks only", "   ", "   ", false},
                      TypedCase{"54 letters", QString(54, 'a'), QString(54, 'a'), true},
                      TypedCase{"a 55th letter", QString(55, 'a'), QString(54, 'a'), true},
                      TypedCase{"the code page's own letters", QString::fromUtf8("Zo\u00eb \u20ac"),
                                QString::fromUtf8("Zo\u00eb \u20ac"), true},
                      TypedCase{"letters no game file holds", QString::fromUtf8("\u03a9R\u4e2daid"),
                                "Raid", true}));

TEST_F(LauncherWindow, EnterInTheNameFieldStartsTheWizard) {
    Open();
    Type("Raid");
    QTest::keyClick(Find<QLineEdit>("txtNewFilePath"), Qt::Key_Return);
    EXPECT_EQ(l.s.WizardStep, 1);
    EXPECT_TRUE(Find<QListWidget>("lstScenarios")->isVisible());
    EXPECT_FALSE(Find<QListWidget>("fileLoad")->isVisible());
    // The field still shows the game's name during the scenario step but cannot be edited until
    // the first player's name is due.
    EXPECT_TRUE(Find<QLineEdit>("txtNewFilePath")->isReadOnly());
    EXPECT_EQ(form->focusWidget(), form->Widget("lstScenarios"));
    EXPECT_EQ(Find<QPushButton>("cmdNew")->text(), "&Next");
}

TEST_F(LauncherWindow, ADoubleClickOnAScenarioChoosesItAndGoesOnToTheFirstName) {
    Open();
    Type("Raid");
    Click("cmdNew");
    ClickEntry("lstScenarios", 6);
    EXPECT_EQ(l.v.lstScenarios.selected, 7);
    EXPECT_TRUE(Find<QLabel>("lblScenarioBackground")->isVisible());
    EXPECT_FALSE(Find<QLabel>("lblScenarioBackground")->text().isEmpty());
    EXPECT_TRUE(Find<QPushButton>("cmdNew")->isDefault());
    EXPECT_EQ(l.s.WizardStep, 1) << "a click only chooses";

    // Another row than the one chosen before, so the double click has to select as well as
    // advance: row 2 replaces selection 7 with 3.
    DoubleClickEntry("lstScenarios", 2);
    EXPECT_EQ(l.v.lstScenarios.selected, 3);
    EXPECT_EQ(l.s.WizardStep, 2);
    EXPECT_TRUE(Find<QCheckBox>("chkComputer")->isVisible());
    EXPECT_FALSE(Find<QLineEdit>("txtNewFilePath")->isReadOnly());
    EXPECT_EQ(form->focusWidget(), form->Widget("txtNewFilePath"));
}

TEST_F(LauncherWindow, TheWholeWizardWritesTheGameAndHandsItToTheBoard) {
    Open();
    // The outer blanks are trimmed and the extension is not added twice, giving Valley Raid.qmk.
    Type("  Valley Raid.qmk ");
    Click("cmdNew");
    ClickEntry("lstScenarios", 11);
    Click("cmdNew");
    // Typing adds to what the field holds, so the file's plain Ann and Bob also show that the
    // field is emptied between steps.
    Type("Ann");
    Click("chkComputer");
    QTest::keyClick(Find<QLineEdit>("txtNewFilePath"), Qt::Key_Return);
    Type("Bob");
    Click("cmdNew");

    ASSERT_EQ(host.boards.size(), 1u);
    EXPECT_EQ(host.boards[0].fileTitle, "Valley Raid.qmk");
    EXPECT_EQ(host.boards[0].gamePath, folder / "Valley Raid.qmk");
    // Row 11 is written as LUB. The check box was clicked for Ann only, so Bob's False shows that
    // it does not carry over. The comparison is byte for byte, including the blanks that pad the
    // names and the line ends.
    EXPECT_EQ(qm::test::ReadBytes(folder / "Valley Raid.qmk"),
              "LUB\r\n"
              "Ann                                                   True\r\n"
              "Bob                                                   False\r\n"
              " 0 \r\n");
}

TEST_F(LauncherWindow, TabbingIntoTheSavedGamesChoosesNone) {
    folder.Touch("Harbour.qmk");
    Open();
    // A Qt list can make an entry current just by taking the focus; the model must still report 0,
    // no selection, and so cmdLoad stays disabled although it is the default button.
    Find<QListWidget>("fileLoad")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(l.v.focus, "fileLoad");
    EXPECT_EQ(l.v.fileLoad.selected, 0);
    EXPECT_FALSE(Find<QPushButton>("cmdLoad")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("cmdLoad")->isDefault());
}

TEST_F(LauncherWindow, ASavedGameClickedOpensWithEnter) {
    folder.Touch("Harbour.qmk");
    folder.Touch("Ridge.qmk");
    Open();
    ClickEntry("fileLoad", 1);
    EXPECT_TRUE(Find<QPushButton>("cmdLoad")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("cmdDelete")->isEnabled());
    // The key goes to the list and not to a button, and still has to open the selected game.
    QTest::keyClick(Find<QListWidget>("fileLoad"), Qt::Key_Return);
    ASSERT_EQ(host.boards.size(), 1u);
    EXPECT_EQ(host.boards[0].fileTitle, "Ridge.qmk");
    EXPECT_EQ(host.boards[0].gamePath, folder / "Ridge.qmk");
}

TEST_F(LauncherWindow, TheSavedGamesFollowTheFolderOnDisk) {
    folder.Touch("Harbour.qmk");
    Open();
    auto* list = Find<QListWidget>("fileLoad");
    ASSERT_EQ(list->count(), 1);
    folder.Touch("Ridge.qmk");
    // The wait runs the event loop, through which the change on disk reaches the window. Ten
    // seconds is only the limit; it ends as soon as the count is right.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->count() == 2; }, 10000));
    std::filesystem::remove(folder / "Harbour.qmk");
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->count() == 1; }, 10000));
    EXPECT_EQ(list->item(0)->text(), "Ridge.qmk");
}

TEST_F(LauncherWindow, AFolderThatAppearsLaterIsListedOnceItHasGames) {
    // Set before Open, so the launcher starts with a folder that does not exist yet.
    folderPath = folder / "games";
    Open();
    EXPECT_TRUE(Find<QLabel>("lblFolderNote")->isVisible());
    std::filesystem::create_directory(folderPath);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !Find<QLabel>("lblFolderNote")->isVisible(); }, 10000));
    // Written only after the note has gone, so noticing the new folder and noticing a file inside
    // it are tested as separate steps.
    qm::test::WriteBytes(folderPath + "/Raid.qmk", "AL\r\n");
    auto* list = Find<QListWidget>("fileLoad");
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->count() == 1; }, 10000));
}

TEST_F(LauncherWindow, TheCloseBoxEndsTheProgram) {
    Open();
    form->close();
    // Exactly one call: closing must not report the end twice.
    EXPECT_EQ(host.ended, 1);
    EXPECT_TRUE(host.boards.empty());
}

}  // namespace
}  // namespace qm::ui
