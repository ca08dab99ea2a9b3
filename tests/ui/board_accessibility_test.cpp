// What assistive technology learns of the board window through Qt's
// accessibility interfaces: the squares, the check boxes, the status line
// and the message boxes.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QTimer>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "crafted_form_fixture.h"
#include "platform/qt_dialogs.h"
#include "ui/board_accessibility.h"

namespace qm::ui::test {
namespace {

// Drives the board window with accessibility switched on and reads back the roles, names,
// descriptions, actions and events its widgets offer a screen reader. The fixture routes Qt's
// accessibility events through a plain handler function and a global pointer into a list that
// lives as long as one test. Its setup lays a character and a boat on one forest square and a
// second character on another; each test then opens the window itself, so the window starts with
// these pieces. Tests play moves by pressing buttons and clicking squares, then query the
// interfaces again or search the list.
constexpr int kBoat = 19;

struct Heard {
    QAccessible::Event type;
    QObject* object;
};
// Null between tests, when Listen drops what it gets. Qt takes a bare function pointer as update
// handler, so the list has to be reached through a global.
std::vector<Heard>* g_heard = nullptr;

void Listen(QAccessibleEvent* event) {
    if (g_heard != nullptr) {
        g_heard->push_back({event->type(), event->object()});
    }
}

// Qt sends no accessibility events until the platform says someone listens.
void SetListening(bool on) {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(on);
}

// As a screen reader is: accessibility on, every event heard.
class Accessible : public CraftedForm {
  protected:
    // The list is in place before the handler, and the handler before accessibility is switched
    // on, so the first event already has somewhere to go.
    void SetUp() override {
        g_heard = &heard;
        previous_ = QAccessible::installUpdateHandler(Listen);
        SetListening(true);
        b.KeepBothSidesAlive();
        b.SetTerrain(5, 3, kForest);
        // The numbers after the code are side 1, mobility 3, attack 5 and defense 4, as the
        // expected descriptions below spell them out.
        b.Put(1, {"Hazel", "HZ", 1, 3, 5, 4}, 5, 3);
        b.Place(kBoat, 5, 3);
        b.Put(2, {"Stoat", "ST", 2, 3, 4, 2}, 9, 9);
    }
    // The window goes first, while handler and list still exist, because destroying widgets can
    // send events too. The pointer is cleared before the fixture's list is destroyed, so no later
    // event can write into it.
    void TearDown() override {
        form.reset();
        SetListening(false);
        QAccessible::installUpdateHandler(previous_);
        g_heard = nullptr;
    }
    static QAccessibleInterface* Of(QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        EXPECT_NE(face, nullptr);
        return face;
    }
    QString Name(int x, int y) const { return Of(form->Cell(x, y))->text(QAccessible::Name); }
    bool HeardOf(QAccessible::Event type, QObject* object) const {
        return std::any_of(heard.begin(), heard.end(),
                           [&](const Heard& h) { return h.type == type && h.object == object; });
    }

    // Grows from SetUp on. Two tests clear it after opening, so that events of the opening can't
    // satisfy their checks.
    std::vector<Heard> heard;

  private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(Accessible, ASquareIsAButtonNamedAfterItsPieces) {
    Open();
    QAccessibleInterface* square = Of(form->Cell(5, 3));
    EXPECT_EQ(square->role(), QAccessible::Button);
    EXPECT_EQ(square->text(QAccessible::Name), "(5, 3) Forest: Hazel, brightpaw character; Boat");
    EXPECT_EQ(square->text(QAccessible::Description),
              "Hazel: brightpaw character, mobility 3, attack 5, defense 4\n"
              "Boat: boat of no side, mobility 0, attack 0, defense 0");
    EXPECT_EQ(Name(9, 9), "(9, 9) Plain: Stoat, darkpaw character");
    EXPECT_EQ(Name(10, 10), "(10, 10) Plain, empty");
    EXPECT_EQ(form->Cell(5, 3)->toolTip(),
              "(5, 3) Forest\n"
              "Hazel: brightpaw character, mobility 3, attack 5, defense 4\n"
              "Boat: boat of no side, mobility 0, attack 0, defense 0");
    EXPECT_EQ(form->Cell(10, 10)->toolTip(), "(10, 10) Plain");
}

TEST_F(Accessible, AfterAMoveTheSquaresNameTheirNewPieces) {
    Open();
    Press("cmdMove");
    // The first click chooses the origin, Done confirms the ticked pieces and the next click moves
    // them, so both Hazel and the boat leave (5, 3) for (6, 3).
    ClickSquare(5, 3);
    EXPECT_TRUE(Of(form->Cell(5, 3))
                    ->text(QAccessible::Description)
                    .endsWith("Chosen for the move or attack under way."));
    Press("cmdDoneSel");
    ClickSquare(6, 3);
    EXPECT_EQ(Name(5, 3), "(5, 3) Forest, empty");
    EXPECT_EQ(Name(6, 3), "(6, 3) Plain: Hazel, brightpaw character; Boat");
    EXPECT_TRUE(HeardOf(QAccessible::NameChanged, form->Cell(6, 3)));
    EXPECT_TRUE(HeardOf(QAccessible::NameChanged, form->Cell(5, 3)));
}

// A screen reader presses a square as it presses a button.
TEST_F(Accessible, PressingASquareClicksIt) {
    Open();
    Press("cmdMove");
    // Move mode must be on first: the press then chooses the start square, which shows in both the
    // status text and StartChosen.
    QAccessibleInterface* square = Of(form->Cell(5, 3));
    QAccessibleActionInterface* actions = square->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(b.Status(), "Choose the item(s) you would like to move.");
    EXPECT_TRUE(b.w.g.StartChosen);
}

TEST_F(Accessible, TheStatusLineIsAStatusBarWhoseChangesAreAnnounced) {
    Open();
    QWidget* status = form->Widget("lblStatus");
    // The interface is fetched once and kept; its text is worked out at each call, so later checks
    // see the new status.
    QAccessibleInterface* face = Of(status);
    EXPECT_EQ(face->role(), QAccessible::StatusBar);
    EXPECT_EQ(face->text(QAccessible::Name), "It is Brightpaw's turn.");
    heard.clear();
    Press("cmdMove");
    EXPECT_EQ(face->text(QAccessible::Name),
              "You are currently in move mode.\nSelect the square you will be starting your move "
              "from.");
    EXPECT_TRUE(HeardOf(QAccessible::NameChanged, status));
    // Access keys are underlined on screen, not read out.
    ClickSquare(5, 3);
    Press("cmdDoneSel");
    // Three steps, to columns 6, 7 and 8, use up Hazel's mobility of 3, which leaves the 0 units
    // in the text below.
    ClickSquare(6, 3);
    ClickSquare(7, 3);
    ClickSquare(8, 3);
    EXPECT_EQ(face->text(QAccessible::Name), "You have 0 mobility units left.\nClick Done Moving");
}

TEST_F(Accessible, CheckBoxesNameTheEntryBehindTheirCode) {
    Open();
    Press("cmdMove");
    ClickSquare(5, 3);
    // Box numbers follow the order of the pieces on the square: 1 is Hazel, 2 the boat, and 3 has
    // no piece and stays hidden.
    QWidget* hazel = form->Widget("chkItems", 1);
    QWidget* boat = form->Widget("chkItems", 2);
    EXPECT_EQ(Of(hazel)->role(), QAccessible::CheckBox);
    EXPECT_EQ(Of(hazel)->text(QAccessible::Name), "HZ: Hazel, brightpaw character");
    EXPECT_EQ(Of(hazel)->text(QAccessible::Description),
              "Hazel: brightpaw character, mobility 3, attack 5, defense 4");
    EXPECT_TRUE(Of(hazel)->state().checked);
    EXPECT_EQ(hazel->toolTip(), "Hazel: brightpaw character, mobility 3, attack 5, defense 4");
    EXPECT_EQ(Of(boat)->text(QAccessible::Name), "BT: Boat");
    EXPECT_EQ(boat->toolTip(), "Boat: boat of no side, mobility 0, attack 0, defense 0");
    EXPECT_TRUE(form->Widget("chkItems", 3)->toolTip().isEmpty()) << "a hidden box says nothing";
}

// Qt's message box says its title, its text and its buttons.
TEST_F(Accessible, AMessageBoxIsReadWithItsTextAndButtons) {
    Open();
    platform::QtDialogs dialogs([this] { return form.get(); }, nullptr);
    QString role, name, text, buttons;
    // ShowMessage blocks in the box's own event loop, so the inspection is queued beforehand and
    // runs inside that loop. It copies what it finds into locals, which outlive the box.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        role = QString::number(face->role());
        name = face->text(QAccessible::Name);
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                if (child->role() == QAccessible::StaticText) {
                    text += child->text(QAccessible::Name);
                }
                if (child->role() == QAccessible::PushButton) {
                    buttons += child->text(QAccessible::Name) + ' ';
                }
                walk(child);
            }
        };
        walk(face);
        // Ends the modal loop; without this click ShowMessage would not return.
        box->button(QMessageBox::No)->click();
    });
    MessageRequest request;
    request.title = "Attack";
    request.text = "You will lose if you try to attack this group. Continue?";
    request.buttons = Buttons::YesNo;
    EXPECT_EQ(dialogs.ShowMessage(request), Answer::No);
    EXPECT_EQ(role, QString::number(QAccessible::AlertMessage));
    EXPECT_EQ(name, "Attack");
    EXPECT_TRUE(text.contains("You will lose if you try to attack this group. Continue?"))
        << text.toStdString();
    EXPECT_TRUE(buttons.contains("Yes") && buttons.contains("No")) << buttons.toStdString();
}

// The terrain buttons' caption is "..." for every terrain.
TEST_F(Accessible, TerrainButtonsSayWhichTerrainTheyDescribe) {
    Open();
    // The index is the terrain's number, and the name spoken is the terrain's title, which for
    // kFortress is Duskrock.
    QWidget* forest = form->Widget("cmdSeeTerDet", kForest);
    EXPECT_EQ(Of(forest)->text(QAccessible::Name), "Describe Forest");
    EXPECT_EQ(Of(form->Widget("cmdSeeTerDet", kFortress))->text(QAccessible::Name),
              "Describe Duskrock");
    QTest::mouseClick(forest, Qt::LeftButton);
    EXPECT_EQ(Of(forest)->text(QAccessible::Name), "Close the description of Forest");
}

TEST_F(Accessible, AnAnnouncedSquareTakesTheFocusForAssistiveTechnology) {
    Open();
    heard.clear();
    AnnounceSquare(form->Cell(9, 9));
    EXPECT_TRUE(HeardOf(QAccessible::Focus, form->Cell(9, 9)));
}

}  // namespace
}  // namespace qm::ui::test
