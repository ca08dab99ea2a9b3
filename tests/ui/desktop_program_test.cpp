// The desktop program from its start, with a display that reports what a
// test needs: the display check, the start-up form, the launcher, a game
// made in the wizard on the board, and back to the launcher.

#include "ui/desktop_program.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "modal_answer.h"
#include "support/fake_display.h"
#include "support/temp_folder.h"
#include "ui/board_session.h"
#include "ui/game_form.h"
#include "ui/help_window.h"
#include "ui/launcher_form.h"
#include "ui/startup_window.h"
#include "ui/window_place.h"

namespace qm::ui {
namespace {

// What a message box said, copied before its button is clicked, so it can be checked after the box
// has gone.
struct Shown {
    std::string title;
    std::string text;
};

// Runs the whole program in the test process against a fake display. A test describes the display
// with Screen, then calls Start, and arms Answer before whatever step opens a message box.
class Desktop : public ::testing::Test {
  protected:
    Desktop() {
        // Ending is only counted, so the test process lives on and a test can require exactly one
        // end.
        program.host().end = [this] { ++ends; };
        // The launcher's default folder is the temporary one, so games made or listed by a test
        // stay out of the user's own folders.
        program.host().launcher().ports.defaultPath = [this] { return folder.path(); };
    }

    void Screen(int width, int height, std::vector<DisplayMode> modes) {
        display.width = width;
        display.height = height;
        display.modes = std::move(modes);
    }

    // Answers the next message box with its button `answer` and keeps what it said.
    void Answer(QMessageBox::StandardButton answer) {
        // Arm this before the step that opens the box: a modal box runs its own event loop, and
        // that step does not return until the box is answered. Title and text are taken before the
        // click, which closes it.
        test::WhenModalOpens<QMessageBox>([this, answer](QMessageBox* box) {
            shown.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
            box->button(answer)->click();
        });
    }

    // Null as long as no launcher has been made, as when a game is named on the command line. The
    // helpers below that reach into the launcher do not test for this, so the launcher must be up
    // before they are used.
    LauncherForm* Launcher() { return program.host().launcherForm(); }
    bool LauncherShown() { return Launcher() != nullptr && Launcher()->isVisible(); }
    template <typename T>
    T* InLauncher(const char* name) {
        // A widget of another type than T gives null here, not a wrongly typed pointer.
        return qobject_cast<T*>(Launcher()->Widget(name));
    }
    // Sends single key presses, so the field's own handlers run and the text is added to what the
    // field already holds. The wizard uses this one field for the file name and for both players.
    void Type(const char* text) { QTest::keyClicks(InLauncher<QLineEdit>("txtNewFilePath"), text); }
    void Click(const char* name) { QTest::mouseClick(Launcher()->Widget(name), Qt::LeftButton); }
    void ClickEntry(const char* list, int row, bool twice = false) {
        QListWidget* w = InLauncher<QListWidget>(list);
        // The row counts from 0 and must exist. The point is in the viewport's coordinates, so a
        // single click goes to the viewport itself and the double click has to map it to the
        // launcher window first.
        const QPoint at = w->visualItemRect(w->item(row)).center();
        if (twice) {
            // Through the window, as the window system sends it: press,
            // release, press, which Qt turns into the double click.
            QTest::mouseDClick(Launcher()->windowHandle(), Qt::LeftButton, {},
                               w->viewport()->mapTo(Launcher(), at));
        } else {
            QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, at);
        }
    }
    // Takes a CurrentSide other than 0 as the sign that a game is loaded. Tests poll this with
    // qWaitFor, which keeps the event loop running while the load goes on.
    bool BoardLoaded() {
        BoardSession* board = program.host().board();
        return board != nullptr && board->board().g.CurrentSide != 0;
    }

    qm::test::TempFolder folder;
    // Must stay above program, which is given its address: members are built in this order and
    // destroyed in reverse, so the display outlives the program.
    qm::test::FakeDisplay display;
    DesktopProgram program{&display};
    int ends = 0;
    std::vector<Shown> shown;
};

// One display and what the start should make of it. In the cases below exactly one of prompt,
// launcher and ends is true.
struct ScreenCase {
    const char* what;
    int width, height;
    std::vector<DisplayMode> modes;
    bool prompt;
    bool launcher;
    bool ends;
};

// GoogleTest finds this by the argument's type and names a failing case by its description instead
// of dumping its bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.what;
}

// Desktop already derives from Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class StartupScreens : public Desktop, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(StartupScreens, GoOnAskOrEnd) {
    const ScreenCase& c = GetParam();
    Screen(c.width, c.height, c.modes);
    // The box is expected only where the program ends, and its answer has to be armed before Start
    // opens it.
    if (c.ends) {
        Answer(QMessageBox::Ok);
    }
    program.Start("");

    EXPECT_EQ(program.startupWindow().isVisible(), c.prompt);
    EXPECT_EQ(LauncherShown(), c.launcher);
    EXPECT_EQ(program.ended(), c.ends);
    EXPECT_EQ(ends, c.ends ? 1 : 0);
    if (c.ends) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Quillmark");
        EXPECT_EQ(shown[0].text, "Your computer does not support 1024x768");
    }
    if (c.prompt) {
        auto* prompt = qobject_cast<QLabel*>(program.startupWindow().Widget("lblPrompt"));
        EXPECT_EQ(prompt->text(), "Would you like to set the resolution to 1024x768?");
        EXPECT_TRUE(program.startupWindow().Widget("imgAlert")->isVisible());
        for (const auto& [name, caption] : {std::pair{"cmdYes", "&Yes"}, std::pair{"cmdNo", "&No"},
                                            std::pair{"cmdHelp", "&Help"}}) {
            auto* button = qobject_cast<QPushButton*>(program.startupWindow().Widget(name));
            EXPECT_EQ(button->text(), caption);
            EXPECT_TRUE(button->isVisible());
        }
    }
}

// At 1280x720 the width is enough but 720 is below 768, so the form asks, as 1024x768 is listed.
// In the fourth case no single mode is large enough, yet the form still asks: the greatest width,
// 1280, and the greatest height, 800, are judged apart. With 800x600 as the largest mode both fall
// short, and the program ends.
INSTANTIATE_TEST_SUITE_P(
    Desktop, StartupScreens,
    ::testing::Values(
        ScreenCase{"exactly 1024x768", 1024, 768, {{1024, 768}}, false, true, false},
        ScreenCase{"1280x1024", 1280, 1024, {{1280, 1024}, {1024, 768}}, false, true, false},
        ScreenCase{
            "1280x720, wide but low", 1280, 720, {{1280, 720}, {1024, 768}}, true, false, false},
        ScreenCase{"widest 1280x720 and tallest 800x800",
                   800,
                   600,
                   {{800, 600}, {1280, 720}, {800, 800}},
                   true,
                   false,
                   false},
        ScreenCase{"800x600 at most", 800, 600, {{800, 600}, {640, 480}}, false, false, true}));

TEST_F(Desktop, YesChangesTheScreenAndGoesOnToTheLauncher) {
    Screen(800, 600, {{800, 600}, {1024, 768}});
    program.Start("");
    ASSERT_TRUE(program.startupWindow().isVisible());
    // The fake display reports success without touching a real screen, and keeps each request in
    // tried for the checks below.
    display.changeAnswer = ModeChange::Changed;
    Answer(QMessageBox::Ok);
    QTest::mouseClick(program.startupWindow().Widget("cmdYes"), Qt::LeftButton);

    ASSERT_EQ(display.tried.size(), 1u);
    EXPECT_EQ(display.tried[0].width, 1024);
    EXPECT_EQ(display.tried[0].height, 768);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Resolution Changed");
    EXPECT_EQ(shown[0].text, "Screen resolution changed");
    EXPECT_TRUE(LauncherShown());
    EXPECT_FALSE(program.startupWindow().isVisible());
}

TEST_F(Desktop, NoGoesOnAtTheSmallerSizeAndHelpKeepsTheForm) {
    Screen(800, 600, {{800, 600}, {1024, 768}});
    program.Start("");
    // Help must not count as an answer: the form stays open behind the help window, and the
    // launcher waits until No is clicked.
    QTest::mouseClick(program.startupWindow().Widget("cmdHelp"), Qt::LeftButton);
    ASSERT_NE(program.help().Window(), nullptr);
    EXPECT_TRUE(program.help().Window()->isVisible());
    EXPECT_TRUE(program.startupWindow().isVisible());
    EXPECT_FALSE(LauncherShown());

    QTest::mouseClick(program.startupWindow().Widget("cmdNo"), Qt::LeftButton);
    EXPECT_TRUE(display.tried.empty());
    EXPECT_TRUE(LauncherShown());
    EXPECT_FALSE(program.startupWindow().isVisible());
}

TEST_F(Desktop, TheStartupFormsCloseBoxEndsTheProgram) {
    // The listed 1024x768 mode makes the form ask. Closing it is neither Yes nor No: the program
    // ends and no launcher comes up.
    Screen(800, 600, {{1024, 768}});
    program.Start("");
    program.startupWindow().close();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(LauncherShown());
}

TEST_F(Desktop, AGameOnTheCommandLineOpensOnTheBoard) {
    // A short game file with CRLF line ends. Each player line pads the name to 54 characters
    // before "False": 3 letters of "Ann" and 51 spaces.
    qm::test::WriteBytes(folder / "Harbour.qmk", "LUB\r\nAnn" + std::string(51, ' ') +
                                                     "False\r\nBob" + std::string(51, ' ') +
                                                     "False\r\n 0 \r\n");
    Screen(1280, 1024, {{1280, 1024}});
    // The path is given in quotes here and without them in the next test; both forms must open the
    // file. GamePath below is expected without the quotes.
    program.Start("\"" + (folder / "Harbour.qmk") + "\"");

    ASSERT_TRUE(QTest::qWaitFor([&] { return BoardLoaded(); }, 10000));
    BoardSession* board = program.host().board();
    EXPECT_EQ(board->board().g.FileTitle, "Harbour.qmk");
    EXPECT_EQ(board->board().g.GamePath, folder / "Harbour.qmk");
    EXPECT_TRUE(board->form().isVisible());
    EXPECT_EQ(board->form().windowTitle(), "Lark Unbound Quillmark - Harbour.qmk (Ann vs. Bob)");
    // On this way in the launcher is not merely hidden, it has not been made at all.
    EXPECT_EQ(Launcher(), nullptr);
}

// Logging out saves the game on the board without a question and leaves it
// open; being told to end saves it too and ends the program.
TEST_F(Desktop, TheSessionsEndAndATerminationSaveTheGameOnTheBoard) {
    const std::string path = folder / "Harbour.qmk";
    // These bytes come to 132: 5 for the first line, 61 for each player and 5 for the last. A size
    // above 200 after the save therefore shows that the file was written anew in its longer form.
    qm::test::WriteBytes(path, "LUB\r\nAnn" + std::string(51, ' ') + "False\r\nBob" +
                                   std::string(51, ' ') + "False\r\n 0 \r\n");
    Screen(1280, 1024, {{1280, 1024}});
    program.Start(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return BoardLoaded(); }, 10000));
    BoardSession* board = program.host().board();

    program.SaveForSessionEnd();
    const std::string saved = qm::test::ReadBytes(path);
    EXPECT_GT(saved.size(), 200u) << "the whole game was saved";
    EXPECT_TRUE(board->form().isVisible());
    EXPECT_EQ(ends, 0);

    // Changes the position after the first save. Without this a second save could write the same
    // bytes, and the comparison below could not tell it from no save.
    board->board().g.Units[1].X = 0;
    program.EndFromOutside();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(board->board().ended);
    EXPECT_NE(qm::test::ReadBytes(path), saved);
    EXPECT_TRUE(shown.empty());
}

// The way a new player meets the program: a game made in the wizard opens
// on the board; New goes back to the launcher, where the saved game is
// listed and opens again in a board window of its own.
TEST_F(Desktop, ANewGameFromTheWizardPlaysOnTheBoardAndNewComesBack) {
    Screen(1280, 1024, {{1280, 1024}});
    program.Start("");
    ASSERT_TRUE(LauncherShown());
    Type("Raid");
    QTest::keyClick(InLauncher<QLineEdit>("txtNewFilePath"), Qt::Key_Return);
    // Row 11 is the twelfth scenario. The double click both selects it and moves the wizard on,
    // with no click on cmdNew.
    ClickEntry("lstScenarios", 11, true);
    // The names go into the same field as the file name, so the step is checked before each is
    // typed; otherwise a name could land in the wrong step.
    ASSERT_EQ(program.host().launcher().s.WizardStep, 2);
    Type("Ann");
    QTest::keyClick(InLauncher<QLineEdit>("txtNewFilePath"), Qt::Key_Return);
    ASSERT_EQ(program.host().launcher().s.WizardStep, 3);
    Type("Bob");
    Click("cmdNew");

    ASSERT_TRUE(QTest::qWaitFor([&] { return BoardLoaded(); }, 10000));
    // Kept to tell this session from the one opened later. Its form is still used after New, which
    // hides the window but must leave the session alive.
    BoardSession* first = program.host().board();
    EXPECT_FALSE(LauncherShown());
    EXPECT_TRUE(first->form().isVisible());
    EXPECT_EQ(first->form().windowTitle(), "Lark Unbound Quillmark - Raid.qmk (Ann vs. Bob)");

    Answer(QMessageBox::Yes);
    first->form().Action("New")->trigger();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Are you sure you want to leave this game?");
    EXPECT_TRUE(LauncherShown());
    EXPECT_FALSE(first->form().isVisible());
    EXPECT_EQ(ends, 0);
    EXPECT_GT(qm::test::ReadBytes(folder / "Raid.qmk").size(), 200u) << "the whole game was saved";
    // The launcher is back at its first step, with nothing left from the wizard's last run.
    EXPECT_EQ(InLauncher<QLineEdit>("txtNewFilePath")->text(), "");
    EXPECT_EQ(InLauncher<QPushButton>("cmdNew")->text(), "&New");

    auto* games = InLauncher<QListWidget>("fileLoad");
    ASSERT_EQ(games->count(), 1);
    ClickEntry("fileLoad", 0, true);
    // Waiting for a loaded board alone could be satisfied by the first session, so the wait also
    // asks for a different one.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return BoardLoaded() && program.host().board() != first; }, 10000));
    EXPECT_EQ(program.host().board()->board().g.FileTitle, "Raid.qmk");
    EXPECT_FALSE(LauncherShown());

    program.host().board()->form().close();
    EXPECT_EQ(ends, 1);
}

// Each window comes up while the other still stands, where a window manager
// would put it beside the other, at the screen's edge: the board without a
// place of its own and the launcher come up in the middle of the screen.
TEST_F(Desktop, TheBoardAndTheLauncherComeUpInTheMiddleOfTheScreen) {
    // A stored window place would override the centring, so the settings are emptied before the
    // program starts.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillmark",
              WindowPlace::kSettingsName)
        .clear();
    // Its middle near the screen's, a little higher for the title bar that
    // a window manager adds; a window wider than the screen at its left.
    auto centred = [](const QWidget& window) {
        // This is the screen Qt reports for the window, not the fake display, whose size serves
        // the program's own display check.
        const QRect free = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        const bool across = frame.width() > free.width()
                                ? std::abs(frame.left() - free.left()) <= 2
                                : std::abs(frame.center().x() - free.center().x()) <= 2;
        // For a free area 768 high that starts at 0 the middle is 383, so the frame's middle may
        // lie from 359 to 407.
        return across && std::abs(frame.center().y() - free.center().y()) <= 24;
    };
    // Gives the frame's left and top edge for the message of a failed check.
    auto where = [](const QWidget& window) {
        const QRect frame = window.frameGeometry();
        return std::to_string(frame.left()) + ", " + std::to_string(frame.top());
    };
    Screen(1280, 1024, {{1280, 1024}});
    program.Start("");
    ASSERT_TRUE(LauncherShown());
    EXPECT_TRUE(centred(*Launcher())) << where(*Launcher());
    Launcher()->move(0, 0);  // the player put it aside
    Type("Raid");
    Click("cmdNew");
    // A single click only selects the scenario, so cmdNew has to be clicked to move on.
    ClickEntry("lstScenarios", 0);
    Click("cmdNew");
    Type("Ann");
    Click("cmdNew");
    Type("Bob");
    Click("cmdNew");
    ASSERT_TRUE(QTest::qWaitFor([&] { return BoardLoaded(); }, 10000));
    GameForm& board = program.host().board()->form();
    EXPECT_TRUE(centred(board)) << where(board);

    // Puts the board at the screen's edge, so a launcher that took its place from the board would
    // fail the check.
    board.move(20, 0);
    Answer(QMessageBox::Yes);
    board.Action("New")->trigger();
    ASSERT_TRUE(LauncherShown());
    EXPECT_TRUE(centred(*Launcher())) << where(*Launcher());
    // Leaves no window place behind for a later test.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillmark",
              WindowPlace::kSettingsName)
        .clear();
}

TEST_F(Desktop, TheLaunchersQuestionsAreMessageBoxesOverIt) {
    folder.Touch("Harbour.qmk");
    Screen(1280, 1024, {{1280, 1024}});
    program.Start("");
    ClickEntry("fileLoad", 0);
    // Used instead of Answer because the box's parent and buttons can be checked only while it is
    // open.
    test::WhenModalOpens<QMessageBox>([this](QMessageBox* box) {
        shown.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
        EXPECT_EQ(box->parentWidget(), Launcher());
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        box->button(QMessageBox::Yes)->click();
    });
    Click("cmdDelete");

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Delete Harbour.qmk");
    EXPECT_EQ(shown[0].text, "Are you sure you would like to delete this file?");
    EXPECT_TRUE(folder.Entries().empty());
    // The list must follow the deletion at once, and with no game left to choose, loading is
    // disabled.
    EXPECT_EQ(InLauncher<QListWidget>("fileLoad")->count(), 0);
    EXPECT_FALSE(InLauncher<QPushButton>("cmdLoad")->isEnabled());
}

TEST_F(Desktop, OpenFromTheBoardBringsTheLauncherWithTheSavedGamesFocused) {
    Screen(1280, 1024, {{1280, 1024}});
    program.Start("");
    Type("Raid");
    Click("cmdNew");
    ClickEntry("lstScenarios", 0);
    Click("cmdNew");
    Type("Ann");
    Click("cmdNew");
    Type("Bob");
    Click("cmdNew");
    ASSERT_TRUE(QTest::qWaitFor([&] { return BoardLoaded(); }, 10000));

    // Open leaves the game as New does, so its question needs an answer armed first.
    Answer(QMessageBox::Yes);
    program.host().board()->form().Action("Open")->trigger();
    ASSERT_TRUE(LauncherShown());
    EXPECT_EQ(program.host().launcher().v.focus, "fileLoad");
    // The view names the control that should have the focus, and the form must have passed it on.
    // focusWidget is asked because it also answers when the window is not the active one.
    EXPECT_EQ(Launcher()->focusWidget(), Launcher()->Widget("fileLoad"));
}

}  // namespace
}  // namespace qm::ui
