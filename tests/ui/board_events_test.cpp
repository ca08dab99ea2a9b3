// The board window turns clicks, keys, menu entries and timer ticks into
// input events of the engine, one at a time.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "board/file_type_commands.h"
#include "board_form_fixture.h"
#include "platform/qt_dialogs.h"

namespace qm::ui::test {
namespace {

using Square = std::pair<int, int>;

// Sends synthetic mouse, key, menu and timer input to a board window and checks which engine
// inputs come out and what the widgets show afterwards. The fixture opens a window whose inputs
// note each call in sent and then run the real engine; OpenRecordingOnly swaps in a window whose
// presses are noted but not played. A state written to the model b.w.v needs Render, or a new
// window, to reach the widgets. The last tests replace the press handler to imitate an engine that
// closes or ends the window.
class CellClick : public BoardForm, public ::testing::WithParamInterface<Square> {};

TEST_P(CellClick, ReachesTheSquaresClickHandler) {
    const auto [x, y] = GetParam();
    QTest::mouseClick(form->Cell(x, y), Qt::LeftButton);
    EXPECT_EQ(sent.clicks, std::vector<Square>{GetParam()});
}

// The first four pair columns 1 and 18 with rows 1 and 10. Apart from (1, 1), x and y differ, so
// swapped coordinates would show up.
INSTANTIATE_TEST_SUITE_P(Squares, CellClick,
                         ::testing::Values(Square{1, 1}, Square{18, 1}, Square{1, 10},
                                           Square{18, 10}, Square{7, 3}, Square{12, 8}));

TEST_F(BoardForm, ClickOnTheCanvasFindsTheCellUnderThePointer) {
    // The pixel rectangle is worked out from the board's twip geometry, not asked of the cell, so
    // this checks that layout and hit testing agree. Another widget covering the cell could be
    // found instead and would stop the test.
    const QRect cell = CellPixels(9, 6);
    QWidget* target = form->Canvas()->childAt(cell.center());
    ASSERT_EQ(target, form->Cell(9, 6));
    QTest::mouseClick(target, Qt::LeftButton);
    EXPECT_EQ(sent.clicks, (std::vector<Square>{{9, 6}}));
}

TEST_F(BoardForm, PressWithoutReleaseOnTheCellIsNoClick) {
    QWidget* cell = form->Cell(3, 3);
    QTest::mousePress(cell, Qt::LeftButton);
    // The release goes to the same cell but at a point outside it, relative to its top left
    // corner, so the cell has to check the position itself. The right button must be ignored as
    // well.
    QTest::mouseRelease(cell, Qt::LeftButton, {}, QPoint(-10, -10));
    QTest::mouseClick(cell, Qt::RightButton);
    EXPECT_TRUE(sent.clicks.empty());
}

TEST_F(BoardForm, ButtonsPressTheirControls) {
    // With the real engine the first press would switch to move mode and change the controls under
    // the later clicks.
    OpenRecordingOnly();
    b.w.v.cmdDoneSel.visible = true;
    b.w.v.cmdSeeTerDet[2].visible = true;
    form->Render();
    QTest::mouseClick(Find<QPushButton>("cmdMove"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("cmdAttack"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("cmdDoneSel"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("cmdSquareDetails"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("cmdSeeTerDet", 2), Qt::LeftButton);
    const std::vector<std::pair<std::string, int>> wanted = {{"cmdMove", 0},
                                                             {"cmdAttack", 0},
                                                             {"cmdDoneSel", 0},
                                                             {"cmdSquareDetails", 0},
                                                             {"cmdSeeTerDet", 2}};
    EXPECT_EQ(sent.presses, wanted);
}

TEST_F(BoardForm, DisabledButtonSendsNothing) {
    b.w.v.cmdAttack.enabled = false;
    form->Render();
    QTest::mouseClick(Find<QPushButton>("cmdAttack"), Qt::LeftButton);
    EXPECT_TRUE(sent.presses.empty());
}

TEST_F(BoardForm, CheckBoxesTickThroughTheEngineAndShowItsAnswer) {
    for (int k : {1, 2}) {
        b.w.v.chkItems[k].visible = true;
        b.w.v.chkItems[k].value = 1;
        b.w.v.chkItems[k].caption = "OT" + std::to_string(k);
    }
    b.w.v.chkItems[2].enabled = false;
    form->Render();
    auto* first = Find<QCheckBox>("chkItems", 1);
    // The box starts ticked, so the click asks the engine for false. The engine sets the model's
    // value to 0 and the box shows that answer.
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(sent.checks, (std::vector<std::pair<int, bool>>{{1, false}}));
    EXPECT_EQ(b.w.v.chkItems[1].value, 0);
    EXPECT_FALSE(first->isChecked());

    QTest::mouseClick(Find<QCheckBox>("chkItems", 2), Qt::LeftButton);
    EXPECT_EQ(sent.checks.size(), 1u);
    EXPECT_TRUE(Find<QCheckBox>("chkItems", 2)->isChecked());
}

TEST_F(BoardForm, StatusLineDoubleClickStartsTheGreeting) {
    b.dialogs.texts.push_back(std::nullopt);
    QTest::mouseDClick(form->Widget("lblStatus"), Qt::LeftButton);
    EXPECT_EQ(sent.presses, (std::vector<std::pair<std::string, int>>{{"lblStatus", 0}}));
    EXPECT_EQ(b.desktop.authorShown, 1);
}

// One menu entry and what it must show. The entry name is also the control name sent on a press
// and the name of the generated test.
struct MenuCase {
    const char* menu;
    const char* entry;
    const char* caption;
    QKeySequence shortcut;
    bool checkable;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MenuCase; without it a failure would print the parameter's raw bytes.
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.entry;
}

class MenuEntry : public BoardForm, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuEntry, HasItsCaptionShortcutAndControl) {
    // The presses are just noted, because with the engine running an entry such as mnuExit would
    // act on the window under test.
    OpenRecordingOnly();
    const MenuCase& c = GetParam();
    QAction* action = form->Action(c.entry);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), c.caption);
    EXPECT_EQ(action->shortcut(), c.shortcut);
    EXPECT_EQ(action->isCheckable(), c.checkable);
    EXPECT_TRUE(form->Menu(c.menu)->actions().contains(action));
    action->trigger();
    EXPECT_EQ(sent.presses, (std::vector<std::pair<std::string, int>>{{c.entry, 0}}));
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuEntry,
    ::testing::Values(
        MenuCase{"File", "New", "&New...", QKeySequence("Ctrl+N"), false},
        MenuCase{"File", "Open", "&Open...", QKeySequence("Ctrl+O"), false},
        MenuCase{"File", "mnuSave", "&Save", QKeySequence("Ctrl+S"), false},
        MenuCase{"File", "mnuSaveAs", "Save &As...", QKeySequence("F12"), false},
        MenuCase{"File", "mnuExit", "E&xit", QKeySequence("Ctrl+X"), false},
        MenuCase{"mnuDetails", "mnuPeopleDetails", "&Details", QKeySequence("Ctrl+D"), true},
        MenuCase{"mnuDetails", "mnuItemDetails", "&Item Details", QKeySequence("Ctrl+I"), false},
        MenuCase{"mnuDetails", "mnuSummaryTerrain", "Summary &Terrain Details",
                 QKeySequence("Ctrl+T"), false},
        MenuCase{"mnuOptions", "mnuDefaultFilepath", "Default &Filepath", QKeySequence(), false},
        MenuCase{"mnuOptions", "mnuSummary", "&Display Summary", QKeySequence(), true},
        MenuCase{"mnuOptions", "mnuQMK", "Add and Remove the &QMK Filetype", QKeySequence(), true},
        MenuCase{"mnuStrength", "mnuStrengthClassic", "&Classic", QKeySequence(), true},
        MenuCase{"mnuStrength", "mnuStrengthStrong", "&Strong", QKeySequence(), true},
        MenuCase{"Help", "mnuHelp", "&Help", QKeySequence("F1"), false},
        MenuCase{"Help", "mnuGetStarted", "&Getting Started", QKeySequence(), false},
        MenuCase{"Help", "mnuAbout", "&About", QKeySequence(), false}),
    [](const auto& info) { return std::string(info.param.entry); });

TEST_F(BoardForm, MenusFollowTheModel) {
    const std::pair<const char*, const char*> titles[] = {{"File", "&File"},
                                                          {"mnuDetails", "&Details"},
                                                          {"mnuOptions", "&Options"},
                                                          {"mnuTools", "&Tools"},
                                                          {"Help", "&Help"}};
    for (const auto& [name, title] : titles) {
        EXPECT_EQ(form->Menu(name)->title(), title);
    }
    EXPECT_FALSE(form->Action("mnuConvertFile")->isVisible());
    // Without its one entry the Tools menu is not on the menu bar at all.
    EXPECT_FALSE(form->Menu("mnuTools")->menuAction()->isVisible());
    b.w.v.mnuConvertFile.visible = true;
    b.w.v.mnuSummary.checked = true;
    b.w.v.mnuQMK.checked = true;
    b.w.v.File.enabled = false;
    form->Render();
    EXPECT_TRUE(form->Action("mnuConvertFile")->isVisible());
    EXPECT_TRUE(form->Menu("mnuTools")->menuAction()->isVisible());
    EXPECT_TRUE(form->Action("mnuSummary")->isChecked());
    EXPECT_TRUE(form->Action("mnuQMK")->isChecked());
    EXPECT_FALSE(form->Action("mnuPeopleDetails")->isChecked());
    EXPECT_FALSE(form->Menu("File")->menuAction()->isEnabled());
    // A disabled menu keeps its shortcuts from working.
    EXPECT_FALSE(form->Action("mnuSave")->isEnabled());
}

TEST_F(BoardForm, TheComputersStrengthIsASubmenuOfTheOptions) {
    QMenu* strength = form->Menu("mnuStrength");
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(strength->title(), "Computer &Strength");
    EXPECT_TRUE(form->Menu("mnuOptions")->actions().contains(strength->menuAction()));
    // One choice of two, drawn with radio marks.
    const QActionGroup* choice = form->Action("mnuStrengthClassic")->actionGroup();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice, form->Action("mnuStrengthStrong")->actionGroup());
    EXPECT_EQ(choice->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    EXPECT_FALSE(form->Action("mnuStrengthClassic")->isChecked());
    EXPECT_TRUE(form->Action("mnuStrengthStrong")->isChecked());
    // The real engine handles this trigger and moves the mark in the model from Strong, the one
    // ticked at the start, to Classic.
    form->Action("mnuStrengthClassic")->trigger();
    EXPECT_TRUE(form->Action("mnuStrengthClassic")->isChecked());
    EXPECT_FALSE(form->Action("mnuStrengthStrong")->isChecked());
    // Chosen again, it stays ticked: the model's mark, not Qt's toggle.
    form->Action("mnuStrengthClassic")->trigger();
    EXPECT_TRUE(form->Action("mnuStrengthClassic")->isChecked());
    b.w.v.mnuOptions.enabled = false;
    form->Render();
    EXPECT_FALSE(form->Action("mnuStrengthClassic")->isEnabled());
}

TEST_F(BoardForm, TriggeredCheckableEntryShowsTheModelsMarkNotQtsOwn) {
    // Makes the registry step fail, which yields the two messages below. Qt has by then toggled
    // the checkable action to ticked, so the window must set it back from the model, where the
    // mark is still off.
    b.fileTypes.failures[FileTypeRegistry::Step::ExtensionKey] = {false, false};
    form->Action("mnuQMK")->trigger();
    EXPECT_EQ(b.dialogs.MessageTexts(), (std::vector<std::string>{kKeyNotCreated, kValueNotSet}));
    EXPECT_FALSE(form->Action("mnuQMK")->isChecked());
}

TEST_F(BoardForm, EnterPressesTheDefaultButtonOrTheFocusedOne) {
    OpenRecordingOnly();
    form->activateWindow();
    b.w.v.cmdDoneSel.visible = true;
    b.w.v.chkItems[1].visible = true;
    b.w.v.defaultButton = "cmdDoneSel";
    // The text form chkItems(1) names box 1 of the array. The request count is raised together
    // with it, and after Render the box holds the focus.
    b.w.v.focus = "chkItems(1)";
    ++b.w.v.focusRequests;
    form->Render();
    EXPECT_EQ(form->focusWidget(), form->Widget("chkItems", 1));
    // A check box does not take Return itself, so the key goes on to the default button,
    // cmdDoneSel. Once cmdMove has the focus, the keypad's Enter presses that button instead of
    // the default.
    QTest::keyClick(form->Widget("chkItems", 1), Qt::Key_Return);
    Find<QPushButton>("cmdMove")->setFocus();
    QTest::keyClick(form->Widget("cmdMove"), Qt::Key_Enter, Qt::KeypadModifier);
    const std::vector<std::pair<std::string, int>> wanted = {{"cmdDoneSel", 0}, {"cmdMove", 0}};
    EXPECT_EQ(sent.presses, wanted);
}

TEST_F(BoardForm, AccessKeysPressTheirButtons) {
    OpenRecordingOnly();
    form->activateWindow();
    // Access keys work in the active window only, so the test must wait for it before typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // A button pressed by its key shows itself pressed for a moment first.
    QTest::keyClick(form.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sent.presses.size() == 1; }, 10000));
    QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sent.presses.size() == 2; }, 10000));
    const std::vector<std::pair<std::string, int>> wanted = {{"cmdMove", 0}, {"cmdAttack", 0}};
    EXPECT_EQ(sent.presses, wanted);
}

TEST_F(BoardForm, TabOrderFollowsTheModel) {
    for (int k = 1; k <= kItemBoxes; ++k) {
        b.w.v.chkItems[k].visible = true;
    }
    b.w.v.cmdDoneSel.visible = true;
    form->Render();
    // Stops one short of the last box, since each step looks at a pair: 1 and 2 up to 10 and 11.
    // Box 11 then leads to cmdDoneSel, cmdMove and cmdAttack.
    for (int k = 1; k < kItemBoxes; ++k) {
        EXPECT_EQ(form->Widget("chkItems", k)->nextInFocusChain(), form->Widget("chkItems", k + 1));
    }
    EXPECT_EQ(form->Widget("chkItems", 11)->nextInFocusChain(), form->Widget("cmdDoneSel"));
    EXPECT_EQ(form->Widget("cmdDoneSel")->nextInFocusChain(), form->Widget("cmdMove"));
    EXPECT_EQ(form->Widget("cmdMove")->nextInFocusChain(), form->Widget("cmdAttack"));
}

TEST_F(BoardForm, TimerRunsExactlyWhileTheModelEnablesIt) {
    EXPECT_FALSE(form->AiTimer().isActive());
    b.w.v.tmrAI.enabled = true;
    form->Render();
    EXPECT_TRUE(form->AiTimer().isActive());
    EXPECT_EQ(form->AiTimer().interval(), 1000);
    b.w.v.tmrAI.enabled = false;
    form->Render();
    EXPECT_FALSE(form->AiTimer().isActive());
}

// A tick that arrives while a message box of another event is open waits
// until that event is over.
TEST_F(BoardForm, TicksDuringAModalBoxAreDeferred) {
    // Real dialogs take the place of the fake ones, because the test needs a nested event loop in
    // which the timer can fire.
    platform::QtDialogs dialogs([this] { return form.get(); }, [this] { form->Render(); });
    b.w.ports.dialogs = dialogs;
    // One failing step produces two message boxes, which is why the test answers exactly two.
    b.fileTypes.failures[FileTypeRegistry::Step::ExtensionKey] = {false, false};
    b.w.v.tmrAI.enabled = true;
    b.w.v.tmrAI.value = 1;  // tick as fast as the loop allows
    form->Render();
    bool pendingInside = false;
    int boxes = 0;
    // Looks for the open box and, if there is none yet, queues itself again with a zero timer, so
    // it runs in whatever event loop is turning at the time.
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            QTimer::singleShot(0, answer);
            return;
        }
        ++boxes;
        if (boxes == 1) {
            // Keeps the first box open until a tick has come in, then reads the flag while the
            // press is still being handled. Once the press is over the flag is expected to be
            // clear.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !sent.tickDepths.empty(); }, 10000));
            pendingInside = b.w.tickPending;
        }
        box->button(QMessageBox::Ok)->click();
        if (boxes < 2) {
            QTimer::singleShot(0, answer);
        }
    };
    QTimer::singleShot(0, answer);
    // Blocks until both boxes have been answered, so the answering above has to be queued first.
    form->Action("mnuQMK")->trigger();
    b.w.v.tmrAI.enabled = false;
    form->Render();

    EXPECT_EQ(boxes, 2);
    EXPECT_TRUE(pendingInside);
    EXPECT_FALSE(b.w.tickPending);
    ASSERT_FALSE(sent.tickDepths.empty());
    for (int depth : sent.tickDepths) {
        // Depth 1 means the tick arrived while one handler, the menu press, was still running; a
        // tick at rest would record 0.
        EXPECT_EQ(depth, 1) << "a tick reached the window outside the message box";
    }
}

TEST_F(BoardForm, CloseBoxGoesThroughTheLogicOnce) {
    b.w.v.tmrAI.enabled = true;
    form->Render();
    form->close();
    EXPECT_EQ(sent.closes, 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->AiTimer().isActive());
}

TEST_F(BoardForm, WindowClosedByTheLogicIsNotClosedAgain) {
    BoardInputs in = Recording();
    in.press = [this](BoardWindow& w, std::string_view name, int) {
        sent.presses.emplace_back(std::string(name), 0);
        // Acts as an engine that closes the window during the press. The form must notice the flag
        // afterwards and hide without calling the close input, which would handle the close a
        // second time.
        w.closed = true;  // as leaving for the launcher does
        return InputResult::Done;
    };
    form = std::make_unique<GameForm>(b.w, in);
    form->show();
    form->Action("mnuExit")->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(sent.closes, 0);
}

TEST_F(BoardForm, AfterTheEndNothingReachesTheEngine) {
    BoardInputs in = Recording();
    in.press = [this](BoardWindow& w, std::string_view name, int) {
        sent.presses.emplace_back(std::string(name), 0);
        w.ended = true;  // the victory message has been shown
        return InputResult::Ended;
    };
    b.w.v.tmrAI.enabled = true;
    form = std::make_unique<GameForm>(b.w, in);
    form->show();
    QTest::mouseClick(Find<QPushButton>("cmdAttack"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->AiTimer().isActive());
    // QTest sends the click straight to a cell of the hidden window, so it is the form that has to
    // drop it; the close that follows must be dropped too.
    QTest::mouseClick(form->Cell(2, 2), Qt::LeftButton);
    form->close();
    EXPECT_TRUE(sent.clicks.empty());
    EXPECT_EQ(sent.closes, 0);
}

}  // namespace
}  // namespace qm::ui::test
