// The launcher's list of saved games tells the games apart: each entry shows
// its scenario, players, whose turn and when it was saved, or that its file
// does not read; the list is used from the keyboard as before.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "files/file_system.h"
#include "launcher/launcher_input.h"
#include "launcher/launcher_ports.h"
#include "support/fake_ports.h"
#include "support/fake_window_host.h"
#include "support/temp_folder.h"
#include "ui/launcher_form.h"

namespace qm::ui {
namespace {

// Opens a real launcher form over a temporary folder with one unreadable and one readable game.
// Members are destroyed in reverse order, so the form goes before the launcher state, the fakes
// and the folder.
class SavedGameList : public ::testing::Test {
  protected:
    void SetUp() override {
        // Two lines are too few for a game, so this file must be listed but reported as
        // unreadable.
        qm::test::WriteBytes(folder / "Broken.qmk", "GH\r\nAnn\r\n");
        // The True after Bob is what makes the details call him the computer; Ann has False and is
        // shown as a plain player.
        qm::test::WriteBytes(
            folder / "Harbour.qmk",
            "BOT\r\nAnn                                                   False\r\n"
            "Bob                                                   True\r\n 0 \r\n");
        // The ports and both files are in place before Form_Load and the form, so whatever reads
        // the folder during start-up finds them.
        l.ports.dialogs = &dialogs;
        l.ports.host = &host;
        l.ports.defaultPath = [this] { return folder.path(); };
        l.ports.writeNewGame = GameFileNewGameWriter(RealFileSystem());
        Form_Load(l);
        form = std::make_unique<LauncherForm>(l);
        form->show();
        form->activateWindow();
        // Key presses and focus need an active window. A failed ASSERT here keeps the test body
        // from running, so the tests can use list without checking it again.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        list = qobject_cast<QListWidget*>(form->Widget("fileLoad"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 2);
    }

    qm::test::TempFolder folder;
    qm::test::FakeDialogs dialogs;
    qm::test::FakeWindowHost host;
    Launcher l;
    std::unique_ptr<LauncherForm> form;
    // Points at a widget found in the form, which must therefore outlive each use of it.
    QListWidget* list = nullptr;
};

TEST_F(SavedGameList, EachGameSaysWhatItIsAndABrokenFileSaysSo) {
    EXPECT_EQ(list->item(0)->text(), "Broken.qmk") << "the entries are still the file names";
    EXPECT_EQ(list->item(1)->text(), "Harbour.qmk");
    const QString broken = list->item(0)->toolTip();
    const QString harbour = list->item(1)->toolTip();
    EXPECT_TRUE(broken.startsWith("Does not read as a game: ")) << broken.toStdString();
    EXPECT_TRUE(harbour.startsWith(QString::fromUtf8(
        "Beacon Of Tides \u2014 Ann (brightpaw) against Bob (darkpaw, computer) \u2014 "
        "a new game, not yet begun\nsaved ")))
        << harbour.toStdString();

    // Two lines a game, and the second is drawn.
    const QRect row = list->visualItemRect(list->item(1));
    // The row has to be at least two text lines high, otherwise there is no room for the details
    // under the file name.
    EXPECT_GE(row.height(), 2 * list->fontMetrics().height());
    const QImage image = list->viewport()->grab().toImage();
    // The lower half of the row, pulled in by 20 pixels at the sides and 2 at the bottom to stay
    // clear of the row's edges. Its bottom right pixel serves as the background colour, and each
    // pixel that differs counts as ink.
    const QRect lower = row.adjusted(20, row.height() / 2, -20, -2);
    const QColor ground = image.pixelColor(lower.bottomRight());
    int inked = 0;
    for (int y = lower.top(); y <= lower.bottom(); ++y) {
        for (int x = lower.left(); x <= lower.right(); ++x) {
            inked += image.pixelColor(x, y) != ground ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 50);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), "Saved games");
    QString harbourSaid, brokenSaid;
    // Entries are found by name rather than by index, so the test does not depend on how the
    // children are ordered. An entry that is not found leaves its string empty and fails below.
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (child->text(QAccessible::Name) == "Harbour.qmk") {
            harbourSaid = child->text(QAccessible::Description);
        }
        if (child->text(QAccessible::Name) == "Broken.qmk") {
            brokenSaid = child->text(QAccessible::Description);
        }
    }
    EXPECT_TRUE(harbourSaid.startsWith("Beacon Of Tides") && harbourSaid.contains(", saved "))
        << "assistive technology reads the details with the name: " << harbourSaid.toStdString();
    // The spoken form is one line: where the tooltip breaks before "saved", a readable game has a
    // comma and a broken one starts a new sentence.
    EXPECT_TRUE(brokenSaid.contains(". Saved ")) << brokenSaid.toStdString();
}

TEST_F(SavedGameList, TheKeyboardChoosesAndOpensAGameAsBefore) {
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // The selection counts from one: two Down presses reach 2, which is list row 1, Harbour.qmk.
    EXPECT_EQ(l.v.fileLoad.selected, 2);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(host.boards.size(), 1u);
    EXPECT_EQ(host.boards[0].fileTitle, "Harbour.qmk");
    // Comparing the bytes shows that listing a broken game and moving past it does not rewrite it.
    EXPECT_EQ(qm::test::ReadBytes(folder / "Broken.qmk"), "GH\r\nAnn\r\n") << "never changed";
}

}  // namespace
}  // namespace qm::ui
