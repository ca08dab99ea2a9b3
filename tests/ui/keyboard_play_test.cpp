// The board from the keyboard alone: the board is one stop of the Tab
// chain with a cursor of its own, and every mode plays through it.

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "crafted_form_fixture.h"
#include "platform/qt_text.h"
#include "ui/board_cursor.h"

namespace qm::ui::test {
namespace {

// Keys go where a person's keys go: to the widget with the focus of the
// active window.
class Keys {
  public:
    explicit Keys(GameForm& form) : form_(form) {}
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QWidget* target = form_.focusWidget();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, key, modifiers);
        }
    }
    // A button's access key; the button shows itself pressed for a moment.
    void Alt(Qt::Key key, const std::function<bool()>& done) {
        QTest::keyClick(&form_, key, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor(done, 10000));
    }
    // Steps the cursor from where it stands to (x, y).
    void CursorTo(int x, int y) {
        const BoardCursor* board = form_.Board();
        ASSERT_EQ(form_.focusWidget(), board);
        Press(Qt::Key_Home, Qt::ControlModifier);
        Press(Qt::Key_Right, Qt::NoModifier, x - 1);
        Press(Qt::Key_Down, Qt::NoModifier, y - 1);
        ASSERT_EQ(std::pair(board->X(), board->Y()), std::pair(x, y));
    }

  private:
    GameForm& form_;
};

class KeyboardPlay : public CraftedForm {
  protected:
    void Activate() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QWidget* Focus() const { return form->focusWidget(); }
    QWidget* Box(int k) const { return form->Widget("chkItems", k); }
};

TEST_F(KeyboardPlay, AWholeMove) {
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 4, 4}, 5, 5);
    b.Put(2, {"Mole", "MO", 1, 3, 4, 4}, 5, 5);
    Open();
    Activate();
    Keys keys(*form);
    EXPECT_EQ(Focus(), form->Board()) << "the board has the keyboard when the window opens";

    keys.Alt(Qt::Key_M, [&] { return b.w.g.MoveMode; });
    EXPECT_EQ(Focus(), form->Board()) << "the move waits for its start square";
    keys.CursorTo(5, 5);
    keys.Press(Qt::Key_Return);
    ASSERT_EQ(Focus(), Box(1)) << "the game asks for box 1";
    keys.Press(Qt::Key_Space);  // the mole stays
    keys.Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Box(2));
    keys.Press(Qt::Key_Space);
    keys.Press(Qt::Key_Space);  // ...and goes after all
    EXPECT_EQ(b.w.v.chkItems[1].value, 0);
    EXPECT_EQ(b.w.v.chkItems[2].value, 1);
    keys.Press(Qt::Key_Return);  // Done Selecting, the default button
    EXPECT_EQ(b.Status(), "You have 3 mobility units.\nSelect your destination.");
    ASSERT_EQ(Focus(), form->Board()) << "the move waits for its next square";
    keys.Press(Qt::Key_Right);
    keys.Press(Qt::Key_Space);
    keys.Press(Qt::Key_Down);
    keys.Press(Qt::Key_Return);
    EXPECT_EQ(b.Text(5, 5), "H    ");
    EXPECT_EQ(b.Text(6, 6), "MO   ");
    keys.Alt(Qt::Key_M, [&] { return b.w.g.CurrentSide == 2; });
    EXPECT_EQ(b.Status(), "It is Darkpaw's turn.");
}

TEST_F(KeyboardPlay, AWholeAttackWithItsCasualty) {
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 4, 4}, 5, 5);
    b.Put(2, {"Mole", "MO", 1, 3, 4, 4}, 5, 5);
    b.Put(3, {"Stoat", "ST", 2, 3, 4, 2}, 6, 5);
    b.QueueFaces({5});  // the attack is lost
    Open();
    Activate();
    Keys keys(*form);

    keys.Alt(Qt::Key_A, [&] { return b.w.g.AttackMode; });
    EXPECT_EQ(Focus(), form->Board());
    keys.CursorTo(5, 5);
    keys.Press(Qt::Key_Space);
    EXPECT_EQ(b.Status(), "Select the square you would like to attack.");
    EXPECT_EQ(Focus(), form->Board());
    keys.Press(Qt::Key_End);
    keys.Press(Qt::Key_Home);
    keys.Press(Qt::Key_Right, Qt::NoModifier, 5);
    keys.Press(Qt::Key_Return);  // the roll's message is answered OK
    EXPECT_EQ(b.Status(), "Select the character which died in the attack.");
    ASSERT_EQ(Focus(), Box(1));
    keys.Press(Qt::Key_Tab);
    keys.Press(Qt::Key_Space);  // the mole
    keys.Alt(Qt::Key_S, [&] { return b.w.g.CurrentSide == 2; });
    EXPECT_EQ(b.Unit(2).X, 0);
    EXPECT_EQ(b.Unit(1).X, 5);
    EXPECT_EQ(b.Text(5, 5), "H    ");
}

// Enter confirms the casualty as it confirms a move's items, also in a
// window where no move came first to name a default button.
TEST_F(KeyboardPlay, EnterConfirmsTheCasualtyChoice) {
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 8, 4}, 5, 5);
    b.Put(2, {"Stoat", "ST", 2, 3, 4, 2}, 6, 5);
    b.QueueFaces({5});  // the attack is lost
    Open();
    Activate();
    Keys keys(*form);

    keys.Alt(Qt::Key_A, [&] { return b.w.g.AttackMode; });
    keys.CursorTo(5, 5);
    keys.Press(Qt::Key_Return);
    keys.Press(Qt::Key_Right);
    keys.Press(Qt::Key_Return);  // the roll's message is answered OK
    ASSERT_EQ(b.Status(), "Select the character which died in the attack.");
    ASSERT_EQ(Focus(), Box(1));
    EXPECT_TRUE(qobject_cast<QPushButton*>(form->Widget("cmdDoneSel"))->isDefault())
        << "the button Enter presses wears the heavy frame";
    keys.Press(Qt::Key_Space);
    keys.Press(Qt::Key_Return);
    EXPECT_EQ(b.Unit(1).X, 0) << "the hare was named and died";
    EXPECT_EQ(b.w.g.CurrentSide, 2);
    EXPECT_FALSE(form->Widget("cmdDoneSel")->isVisible());
}

TEST_F(KeyboardPlay, DetailsModeLooksAtTheSquareUnderTheCursor) {
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 4, 4}, 17, 9);
    b.w.v.mnuSummary.checked = true;
    Open();
    Activate();
    Keys keys(*form);
    keys.Press(Qt::Key_Tab);
    keys.Alt(Qt::Key_I, [&] { return b.w.g.DetailsMode; });
    keys.CursorTo(17, 9);
    keys.Press(Qt::Key_Return);
    EXPECT_EQ(b.w.v.lblDetailMore.caption, "Current Items: Hare");
    EXPECT_TRUE(form->Widget("fraQuickDetails")->isVisible());
}

TEST_F(KeyboardPlay, TheBoardIsOneStopOfTheTabChain) {
    Open();
    Activate();
    Keys keys(*form);
    ASSERT_EQ(Focus(), form->Board());
    keys.Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), form->Widget("cmdSeeTerDet", 0)) << "the arrows stay inside the board";
    keys.Press(Qt::Key_Backtab);
    EXPECT_EQ(Focus(), form->Board());
    keys.Press(Qt::Key_Down);
    keys.Press(Qt::Key_Tab);
    keys.Press(Qt::Key_Backtab);
    EXPECT_EQ(std::pair(form->Board()->X(), form->Board()->Y()), std::pair(1, 2));
}

// The cursor goes where the mouse clicked last, and the keys keep it on
// the board.
TEST_F(KeyboardPlay, TheCursorKeysAndTheEdgesOfTheBoard) {
    Open();
    Activate();
    Keys keys(*form);
    ClickSquare(9, 4);
    ASSERT_EQ(Focus(), form->Board());
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int x, y;
    };
    const Step steps[] = {
        {Qt::Key_Up, Qt::NoModifier, 9, 3},     {Qt::Key_Home, Qt::NoModifier, 1, 3},
        {Qt::Key_Left, Qt::NoModifier, 1, 3},   {Qt::Key_End, Qt::NoModifier, 18, 3},
        {Qt::Key_Right, Qt::NoModifier, 18, 3}, {Qt::Key_End, Qt::ControlModifier, 18, 10},
        {Qt::Key_Down, Qt::NoModifier, 18, 10}, {Qt::Key_Home, Qt::ControlModifier, 1, 1},
        {Qt::Key_Up, Qt::NoModifier, 1, 1},     {Qt::Key_Down, Qt::KeypadModifier, 1, 2},
    };
    for (const Step& s : steps) {
        keys.Press(s.key, s.modifiers);
        EXPECT_EQ(std::pair(form->Board()->X(), form->Board()->Y()), std::pair(s.x, s.y))
            << QKeySequence(s.key | s.modifiers).toString().toStdString();
    }
    EXPECT_TRUE(b.w.g.ClickX == 9 && b.w.g.ClickY == 4) << "moving the cursor clicks nothing";
}

// Orange and black dashes inside the square, only while the board has the
// keyboard: neither the computer's black and white ring nor the magenta
// corners of a chosen square.
TEST_F(KeyboardPlay, TheCursorIsDrawnOnlyWhileTheBoardHasTheFocus) {
    Open();
    Activate();
    const QColor orange(255, 140, 0);
    const QRect square = TwipRect(CellLeft(4), CellTop(6), kCellWidth, kCellHeight);
    ClickSquare(4, 6);
    EXPECT_GT(CountNear(Grab(), square, orange), 40);
    EXPECT_EQ(CountNear(Grab(), TwipRect(CellLeft(5), CellTop(6), kCellWidth, kCellHeight), orange),
              0);
    form->Widget("cmdMove")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(CountNear(Grab(), square, orange), 0);
}

// Chosen from the keyboard, the start of a move has the cursor on it: its
// magenta corners must show as plainly as without the cursor, and the
// cursor's dashes between them.
TEST_F(KeyboardPlay, TheChosenSquaresCornersShowThroughTheCursor) {
    b.KeepBothSidesAlive();
    b.Put(1, {"Hare", "H", 1, 3, 4, 4}, 5, 5);
    Open();
    Activate();
    Keys keys(*form);
    keys.Alt(Qt::Key_M, [&] { return b.w.g.MoveMode; });
    keys.CursorTo(5, 5);
    keys.Press(Qt::Key_Return);
    keys.Press(Qt::Key_Return);  // Done Selecting: the board has the keyboard again
    ASSERT_EQ(Focus(), form->Board());
    const QColor magenta(255, 0, 255);
    const QColor orange(255, 140, 0);
    const QRect square = TwipRect(CellLeft(5), CellTop(5), kCellWidth, kCellHeight);
    const QImage withCursor = Grab();
    form->Widget("cmdMove")->setFocus(Qt::TabFocusReason);
    const QImage without = Grab();
    EXPECT_GE(CountNear(withCursor, square, magenta, 40), CountNear(without, square, magenta, 40));
    EXPECT_GT(CountNear(without, square, magenta, 40), 20);
    EXPECT_GT(CountNear(withCursor, square, orange, 40), 20);
}

// The cursor lies in the square's margin: every pixel of its codes stays as
// it is under the cursor, at the board's edges and corners too, at every
// size of the window.
TEST_F(KeyboardPlay, TheCursorLeavesTheCodesOfItsSquareWhole) {
    const std::pair<int, int> squares[] = {{1, 1}, {9, 5}, {18, 10}, {1, 10}};
    int entry = 1;
    for (const auto& [x, y] : squares) {
        b.Put(entry++, {"Wren", "WW", 1}, x, y);
        b.Put(entry++, {"Toad", "TM1", 2}, x, y);
        b.Put(entry++, {"Bat", "B", 2}, x, y);
    }
    Open();
    Activate();
    const QColor ground = ToColor(LookOfTerrain(kPlain).background);
    for (const QSize window : {QSize(), QSize(1280, 990), QSize(1920, 1050)}) {
        if (window.isValid()) {
            form->resize(window);
            QApplication::processEvents();
        }
        for (const auto& [x, y] : squares) {
            const std::string where = std::to_string(x) + ", " + std::to_string(y) + " at " +
                                      std::to_string(form->width()) + " wide";
            ClickSquare(x, y);
            ASSERT_EQ(Focus(), form->Board()) << where;
            const QImage withCursor = Grab();
            form->Widget("cmdMove")->setFocus(Qt::TabFocusReason);
            const QImage without = Grab();
            const QRect square = form->Cell(x, y)->geometry();
            int covered = 0;
            int drawn = 0;
            for (int py = square.top(); py <= square.bottom(); ++py) {
                for (int px = square.left(); px <= square.right(); ++px) {
                    if (withCursor.pixel(px, py) == without.pixel(px, py)) {
                        continue;
                    }
                    ++drawn;
                    covered += Distance(without.pixelColor(px, py), ground) > 30 ? 1 : 0;
                }
            }
            EXPECT_GT(drawn, 40) << where << ": the cursor shows";
            EXPECT_EQ(covered, 0) << where << ": pixels of codes, marks or border under it";
        }
    }
}

}  // namespace
}  // namespace qm::ui::test
