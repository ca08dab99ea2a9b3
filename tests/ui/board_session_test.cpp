// quillmark GAME.qmk: the desktop session opens the game file in the board
// window and saves it when the window closes.

#include "ui/board_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/temp_folder.h"
#include "ui/cell_widget.h"
#include "ui/game_form.h"
#include "ui/window_place.h"

namespace qm::ui {
namespace {

// Runs whole desktop sessions on real files in a temporary folder. Open() starts the load, the
// tests wait in the event loop until the game has a current side or has ended, and closing the
// form writes the game back. Each test replaces program().end before Open(), so that the end of a
// session is counted or ignored instead of acted on.
constexpr const char* kNewLarkGame =
    "LUB\r\n"
    "Ann                                                   False\r\n"
    "Bob                                                   False\r\n"
    " 0 \r\n";

TEST(BoardSession, OpensTheGameFileAndSavesItOnClose) {
    qm::test::TempFolder folder;
    const std::string path = folder.File("Harbour.qmk");
    qm::test::WriteBytes(path, kNewLarkGame);

    BoardSession session;
    int ends = 0;
    session.program().end = [&] { ++ends; };
    session.Open(QString::fromStdString(path));
    // CurrentSide stays 0 until the game is set up. qWaitFor keeps handling events meanwhile and
    // gives up after ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.board().g.CurrentSide != 0; }, 10000));

    EXPECT_EQ(session.board().g.FileTitle, "Harbour.qmk");
    EXPECT_EQ(session.board().g.GamePath, path);
    // The names are padded with blanks in the file but appear trimmed in the title.
    EXPECT_EQ(session.form().windowTitle(), "Lark Unbound Quillmark - Harbour.qmk (Ann vs. Bob)");
    EXPECT_EQ(session.form().Cell(6, 5)->shown().text, "PT   ");
    EXPECT_TRUE(session.form().isVisible());

    session.form().close();
    EXPECT_TRUE(session.board().ended);
    EXPECT_EQ(ends, 1);
    const std::string saved = qm::test::ReadBytes(path);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(saved.rfind("LUB\r\nAnn ", 0), 0u);
    EXPECT_GT(saved.size(), std::string(kNewLarkGame).size()) << "the whole game is written";
}

// The board window opens where the last one was left, at its size.
TEST(BoardSession, TheNextGameOpensAtTheSizeAndPlaceOfTheLast) {
    qm::test::TempFolder folder;
    const std::string path = folder.File("Harbour.qmk");
    qm::test::WriteBytes(path, kNewLarkGame);
    const QRect kept(40, 30, 1300, 900);
    {
        BoardSession first;
        first.program().end = [] {};
        first.Open(QString::fromStdString(path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.board().g.CurrentSide != 0; }, 10000));
        // Larger than the smallest size the window allows, so the geometry is taken over
        // unchanged. The inner block destroys the first session before the next one opens.
        first.form().setGeometry(kept);
        first.form().close();
    }
    BoardSession next;
    next.program().end = [] {};
    next.Open(QString::fromStdString(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return next.board().g.CurrentSide != 0; }, 10000));
    EXPECT_EQ(next.form().geometry(), kept);
    next.form().close();
    // Clears the stored window place, which would otherwise outlive the test and set the geometry
    // of later sessions.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillmark",
              WindowPlace::kSettingsName)
        .clear();
}

// Cancelling must end the session exactly once and leave the board window unshown.
TEST(BoardSession, AGameFileThatCannotBeReadIsOfferedForRetry) {
    qm::test::TempFolder folder;
    BoardSession session;
    int ends = 0;
    session.program().end = [&] { ++ends; };
    bool asked = false;
    QTimer::singleShot(0, [&] {
        std::function<void()> cancel = [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = box->standardButtons() == (QMessageBox::Retry | QMessageBox::Cancel);
                box->button(QMessageBox::Cancel)->click();
            } else {
                QTimer::singleShot(0, cancel);
            }
        };
        cancel();
    });
    session.Open(QString::fromStdString(folder.File("missing.qmk")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.board().ended; }, 10000));
    EXPECT_TRUE(asked);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(session.form().isVisible());
}

}  // namespace
}  // namespace qm::ui
