// A game hosted in one board window and joined in another, in this process
// over Qt's sockets on the loopback: the menus and windows that start it,
// the joined window showing the host's board, the joining player's clicks
// and questions, and a line that goes down.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "support/temp_folder.h"
#include "ui/board_session.h"
#include "ui/cell_widget.h"
#include "ui/game_form.h"
#include "ui/host_controller.h"
#include "ui/host_windows.h"
#include "ui/join_dialog.h"
#include "ui/join_session.h"
#include "ui/launcher_form.h"
#include "ui/modal_answer.h"
#include "ui/qt_window_host.h"

namespace qm::ui {
namespace {

// Plays one game through two board windows that share a process and an event loop, and checks what
// each side shows. The fixture opens a copy of a saved game in host and connects joined to it; a
// click in the joined window goes to the host's board, and the change comes back to be drawn. The
// far side changes when events run, so a test waits with qWaitFor before it looks there. Boxes of
// both sides reach the same WhenModalOpens handler, armed before the click that leads to a box.
// kWait limits a wait in milliseconds; a wait ends as soon as its condition holds.
constexpr int kWait = 20000;

// A failed ASSERT leaves this helper alone: the test that called it runs on, with the failure
// recorded under the name of the button.
void Click(GameForm& form, const char* name) {
    auto* button = qobject_cast<QPushButton*>(form.Widget(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    button->click();
}

// Sends a press and a release straight to the cell's widget. Columns and rows count from 1, as in
// SameBoard.
void ClickCell(GameForm& form, int x, int y) {
    QTest::mouseClick(form.Cell(x, y), Qt::LeftButton);
}

class NetworkWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tests play on a copy in the temporary folder, because the game is saved back to path
        // while it is played and the golden file must stay as it is.
        qm::test::WriteBytes(path,
                             qm::test::ReadBytes(std::string(QM_SOURCE_DIR) +
                                                 "/tests/cli/golden/gorsehold_to_the_end.qmk"));
        host.program().end = [this] { ++ends; };
        host.Open(QString::fromStdString(path));
        // CurrentSide leaves 0 when the opened game has a side to move; the tests need that turn
        // before they host or click.
        ASSERT_TRUE(QTest::qWaitFor([&] { return host.board().g.CurrentSide != 0; }, kWait));
        host.hosting().listenAddress = "127.0.0.1";
        // Takes the place of the question put to the hosting person, so that triggering mnuHost
        // starts the hosting with no dialog to answer.
        host.hosting().askChoice = [] { return HostChoice{2, 0}; };
    }
    // Options, Host This Game..., then the joining side on the port and code shown.
    void HostAndJoin() {
        QAction* entry = host.form().Action("mnuHost");
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isVisible() && entry->isEnabled());
        entry->trigger();
        ASSERT_TRUE(host.hosting().host().Hosting());
        ASSERT_NE(host.hosting().hostingWindow(), nullptr);
        EXPECT_TRUE(host.hosting().hostingWindow()->isVisible());
        // The port and the code are read from the running host, so this has to come after the
        // trigger.
        joined.Join("127.0.0.1", host.hosting().host().Port(), host.hosting().host().Code());
        // joinedUp is set by the first callback of joined. From here on a test may compare the two
        // boards without a further wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return joinedUp; }, kWait));
    }
    // Hazel takes Aldric and the Shrews three squares east, at the host.
    void HazelMoves() {
        // The first cmdMove starts the choice of a square and cmdDoneSel ends it. The clicks at
        // 14, 15 and 16 carry the group from column 13 one square at a time, and the second
        // cmdMove ends the move, so that the turn passes to Rook.
        Click(host.form(), "cmdMove");
        ClickCell(host.form(), 13, 10);
        Click(host.form(), "cmdDoneSel");
        for (int x = 14; x <= 16; ++x) {
            ClickCell(host.form(), x, 10);
        }
        Click(host.form(), "cmdMove");
    }
    // Compares the texts shown in the cells and the status lines, not the game data behind them.
    // Right after a move at the host this is false until the news has reached the joined window,
    // which makes it a condition to wait for.
    bool SameBoard() {
        for (int x = 1; x <= kBoardColumns; ++x) {
            for (int y = 1; y <= kBoardRows; ++y) {
                if (joined.form().Cell(x, y)->shown().text !=
                    host.form().Cell(x, y)->shown().text) {
                    return false;
                }
            }
        }
        return joined.board().v.status() == host.board().v.status();
    }

    qm::test::TempFolder folder;
    // folder is declared first, so it exists when path is built and is destroyed after the
    // sessions that use the file.
    const std::string path = folder.File("Gorsehold.qmk");
    BoardSession host;
    int ends = 0;
    bool joinedUp = false;
    std::vector<std::string> closedWhy;
    // Declared last and so destroyed first: its callbacks write to joinedUp and closedWhy, which
    // must outlive it.
    JoinSession joined{{[this] { joinedUp = true; }, [] {},
                        [this](const std::string& why) { closedWhy.push_back(why); }}};
};

TEST_F(NetworkWindows, TheJoinedWindowPlaysItsSideOfTheHostsGame) {
    HostAndJoin();
    EXPECT_TRUE(joined.form().isVisible());
    EXPECT_TRUE(SameBoard());
    EXPECT_NE(host.hosting().hostingWindow()->StateText().indexOf("has joined"), -1);
    EXPECT_FALSE(joined.form().Widget("cmdMove")->isEnabled()) << "Hazel's turn, not Rook's";

    HazelMoves();
    ASSERT_TRUE(QTest::qWaitFor([&] { return SameBoard(); }, kWait));
    EXPECT_EQ(joined.board().v.status(), "It is Rook's turn.");
    EXPECT_TRUE(joined.form().Widget("cmdAttack")->isEnabled());
    EXPECT_EQ(PressControl(host.board(), "cmdAttack"), InputResult::Refused)
        << "the host's person waits on Rook's turn";

    // Rook attacks from the joined window and answers there.
    Click(joined.form(), "cmdAttack");
    ClickCell(joined.form(), 17, 10);
    // The square is clicked in the joined window, but the attack lives on the host's board. The
    // target is clicked once AttackMode is set there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.board().g.AttackMode; }, kWait));
    std::vector<QString> asked;
    // Presses Yes where the box offers it and Ok otherwise, so the warning is answered Yes and the
    // attack goes on. The handler arms itself again while fewer than two boxes have come: after
    // the first the count is 1, after the second 2, and then no timer is left that refers to these
    // locals.
    std::function<void(QMessageBox*)> answer = [&](QMessageBox* box) {
        asked.push_back(box->text());
        box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)
            ->click();
        if (asked.size() < 2) {
            test::WhenModalOpens<QMessageBox>(answer);
        }
    };
    test::WhenModalOpens<QMessageBox>(answer);
    ClickCell(joined.form(), 16, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.size() == 2; }, kWait));
    EXPECT_EQ(asked.front(), "You will lose if you try to attack this group. Continue?");
    ASSERT_TRUE(QTest::qWaitFor([&] { return SameBoard(); }, kWait));
    EXPECT_EQ(joined.board().v.status(), host.board().v.status());
    EXPECT_EQ(ends, 0);
}

TEST_F(NetworkWindows, ALostLineIsToldOnBothSidesAndTheGameIsSaved) {
    HostAndJoin();
    HazelMoves();
    ASSERT_TRUE(QTest::qWaitFor([&] { return SameBoard(); }, kWait));
    // The status and the buttons of the joined window change before any events run, so they are
    // checked without a wait. The session then rejoins with no further call from the test.
    joined.join().LoseConnection();
    EXPECT_NE(joined.board().v.status().find("lost"), std::string::npos);
    EXPECT_FALSE(joined.form().Widget("cmdAttack")->isEnabled());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return joined.join().state() == net::JoinState::Joined; }, kWait))
        << "back within the minute";
    ASSERT_TRUE(QTest::qWaitFor([&] { return SameBoard(); }, kWait));
    EXPECT_NE(host.hosting().hostingWindow()->StateText().indexOf("has joined"), -1);
    const std::vector<std::string> lines = qm::test::FileLines(path);
    // Index 3 is read below, so at least four lines must be there. That line holds the number of
    // the side to move, 2 for Rook.
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[3], " 2 ") << "saved with Rook to move";
}

TEST_F(NetworkWindows, StoppingTheHostingClosesTheJoinedWindow) {
    HostAndJoin();
    // Armed before the stop, because the joined side tells of it in a box that somebody has to
    // answer.
    test::WhenModalOpens<QMessageBox>(
        [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    host.hosting().hostingWindow()->stopButton()->click();
    EXPECT_FALSE(host.hosting().host().Hosting());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closedWhy.empty(); }, kWait));
    EXPECT_FALSE(joined.form().isVisible());
    EXPECT_EQ(PressControl(host.board(), "cmdMove"), InputResult::Done)
        << "the host plays both sides again";
}

// A host told to end by a signal says so on its way out: the joined window
// does not try for a minute to rejoin a hosting that is gone for good.
TEST_F(NetworkWindows, AHostEndedFromOutsideClosesTheJoinedWindowAtOnce) {
    HostAndJoin();
    std::vector<QString> told;
    std::string status;
    test::WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
        told.push_back(box->text());
        // The status line is read while the box is still open, as the joined window is closed by
        // the time the text is compared.
        status = joined.board().v.status();
        box->button(QMessageBox::Ok)->click();
    });
    // The end of the program and of the hosting are both done when this returns, so they are
    // checked at once; the joined side hears of it when events run.
    host.EndFromOutside();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(host.hosting().host().Hosting()) << "nothing listens once the program ends";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closedWhy.empty(); }, kWait));
    EXPECT_EQ(joined.join().end(), net::JoinEnd::HostClosed);
    EXPECT_EQ(told, std::vector<QString>{"The host has stopped hosting the game."});
    EXPECT_EQ(status, "The host has stopped hosting the game.") << "and the status line with it";
}

// A player who leaves a question open does not hold the host for ever: the
// host stops hosting and the question is asked at the host instead.
TEST_F(NetworkWindows, TheHostCanTakeBackAQuestionLeftOpen) {
    HostAndJoin();
    HazelMoves();
    ASSERT_TRUE(QTest::qWaitFor([&] { return joined.join().MyTurn(); }, kWait));
    Click(joined.form(), "cmdAttack");
    ClickCell(joined.form(), 17, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.board().g.AttackMode; }, kWait));
    std::vector<QString> boxes;
    bool stopped = false;
    // Three boxes are expected: the question at the joining side, the same question at the host,
    // and one that is not the question. No is pressed where it is offered, so the attack is not
    // confirmed and the host can still retreat at the end.
    std::function<void(QMessageBox*)> answer = [&](QMessageBox* box) {
        boxes.push_back(box->windowTitle() + ": " + box->text());
        if (!stopped) {
            // The joining player walks away; the host takes the question back.
            for (QWidget* top : QApplication::topLevelWidgets()) {
                // The host's notice is found among the top level windows because both sides share
                // one QApplication. Once it has been pressed, stopped keeps later boxes from
                // looking for it again.
                if (auto* notice = qobject_cast<AnswerWaitNotice*>(top);
                    notice && notice->isVisible()) {
                    notice->stopButton()->click();
                    stopped = true;
                }
            }
        }
        box->button(box->standardButtons() & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok)
            ->click();
        if (boxes.size() < 3) {
            test::WhenModalOpens<QMessageBox>(answer);
        }
    };
    test::WhenModalOpens<QMessageBox>(answer);
    ClickCell(joined.form(), 16, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.size() == 3; }, kWait));
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(host.hosting().host().Hosting());
    // Counted by content, so the order of the boxes does not matter. The title stands in front of
    // the text, hence the search inside the string.
    const auto asked = std::count_if(boxes.begin(), boxes.end(), [](const QString& b) {
        return b.contains("You will lose if you try to attack this group.");
    });
    EXPECT_EQ(asked, 2) << "on the joining side, then at the host";
    EXPECT_EQ(PressControl(host.board(), "cmdAttack"), InputResult::Done)
        << "the host plays Rook's turn on, and may retreat";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closedWhy.empty(); }, kWait));
}

// The joining program's own windows: the joined session goes when its window
// closes, even with a question of the game still open in it.
TEST_F(NetworkWindows, AQuestionStillOpenWhenTheHostStopsGoesWithTheJoinedWindow) {
    // Used in place of the fixture's joined, because what happens to the session inside its owner,
    // and the return to the launcher, are what is checked here.
    QtWindowHost joining;
    joining.end = [] {};
    host.form().Action("mnuHost")->trigger();
    ASSERT_TRUE(host.hosting().host().Hosting());
    // JoinGame gets its answer here, when the hosting already runs and has a port and a code to
    // give.
    joining.askJoin = [&] {
        return JoinChoice{"127.0.0.1", host.hosting().host().Port(), host.hosting().host().Code()};
    };
    joining.JoinGame();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return joining.joined() != nullptr && joining.joined()->form().isVisible(); },
        kWait));
    // Valid while the joined session lives; it must not be used once joined() has become null.
    GameForm& joinedForm = joining.joined()->form();
    HazelMoves();
    ASSERT_TRUE(QTest::qWaitFor([&] { return joining.joined()->join().MyTurn(); }, kWait));
    Click(joinedForm, "cmdAttack");
    ClickCell(joinedForm, 17, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.board().g.AttackMode; }, kWait));

    // Rook leaves the question open; Hazel stops the hosting and answers it.
    QPointer<QMessageBox> leftOpen;
    std::vector<QString> boxes;
    // The first box is remembered and left unanswered, and the host's notice is pressed instead.
    // While that box is still the active one the handler meets it again, skips it and arms itself
    // anew; other boxes are stored and answered. With three stored it stops.
    std::function<void(QMessageBox*)> answer = [&](QMessageBox* box) {
        if (box != leftOpen) {
            boxes.push_back(box->text());
            if (boxes.size() == 1) {
                leftOpen = box;
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (auto* notice = qobject_cast<AnswerWaitNotice*>(top);
                        notice && notice->isVisible()) {
                        notice->stopButton()->click();
                    }
                }
            } else {
                box->button(box->standardButtons() & QMessageBox::No ? QMessageBox::No
                                                                     : QMessageBox::Ok)
                    ->click();
            }
        }
        if (boxes.size() < 3) {
            test::WhenModalOpens<QMessageBox>(answer);
        }
    };
    test::WhenModalOpens<QMessageBox>(answer);
    ClickCell(joinedForm, 16, 10);
    // Waits for the session to go and not for a number of boxes: the unanswered question must not
    // keep it alive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return joining.joined() == nullptr; }, kWait));
    EXPECT_TRUE(leftOpen.isNull()) << "the open question went with the window";
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "You will lose if you try to attack this group. Continue?");
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "The host has stopped hosting the game."),
              boxes.end());
    EXPECT_FALSE(host.hosting().host().Hosting());
    ASSERT_NE(joining.launcherForm(), nullptr);
    EXPECT_TRUE(joining.launcherForm()->isVisible()) << "back to the launcher";
}

// An address alone leaves Join disabled, and the code then enables it. The code typed with a space
// at each end comes back trimmed, and the untouched port is the default one.
TEST(JoinDialog, JoinsOnlyWithAnAddressAndACode) {
    JoinDialog dialog(nullptr);
    QPushButton* joinButton = nullptr;
    for (auto* b : dialog.findChildren<QPushButton*>()) {
        // The & in the caption marks the shortcut key and is part of the text. With another
        // caption joinButton would stay null and the test would end at the ASSERT.
        if (b->text() == "&Join") {
            joinButton = b;
        }
    }
    ASSERT_NE(joinButton, nullptr);
    EXPECT_FALSE(joinButton->isEnabled());
    dialog.addressField()->setText("192.168.1.5");
    EXPECT_FALSE(joinButton->isEnabled());
    dialog.codeField()->setText(" k7qm-4txz ");
    EXPECT_TRUE(joinButton->isEnabled());
    EXPECT_EQ(dialog.Choice().code, "k7qm-4txz");
    EXPECT_EQ(dialog.Choice().port, kDefaultGamePort);
}

}  // namespace
}  // namespace qm::ui
