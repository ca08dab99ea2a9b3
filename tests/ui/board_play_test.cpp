// Whole turns played in the window through its widgets, as a person and
// as the computer play them.

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "board_form_fixture.h"
#include "files/file_system.h"
#include "support/temp_folder.h"
#include "ui/access_key_text.h"

namespace qm::ui::test {
namespace {

using Square = std::pair<int, int>;

QString StatusShown(GameForm& form) {
    return qobject_cast<QLabel*>(form.Widget("lblStatus"))->text();
}

class PlayInTheWindow : public BoardForm {
  protected:
    void SetUp() override {
        b.SetUpScenario(12, 1);
        Open();
    }
    void Click(std::string_view button) {
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
    }
};

TEST_F(PlayInTheWindow, APersonsStepShowsOnTheBoard) {
    ASSERT_EQ(form->Cell(6, 5)->shown().text, "PT   ");
    Click("cmdMove");
    QTest::mouseClick(form->Cell(6, 5), Qt::LeftButton);
    EXPECT_TRUE(form->Widget("chkItems", 1)->isVisible());
    EXPECT_TRUE(form->Widget("cmdDoneSel")->isVisible());
    Click("cmdDoneSel");
    EXPECT_EQ(StatusShown(*form), AccessKeyHtml(b.w.v.status()));
    QTest::mouseClick(form->Cell(7, 5), Qt::LeftButton);

    EXPECT_EQ(form->Cell(6, 5)->shown().text, "");
    EXPECT_EQ(form->Cell(7, 5)->shown().text, "PT   ");
    EXPECT_EQ(Find<QPushButton>("cmdMove")->text(), "Done &Moving");
    Click("cmdMove");
    EXPECT_EQ(StatusShown(*form), "It is Darkpaw's turn.");
    EXPECT_EQ(Find<QPushButton>("cmdMove")->text(), "&Move");
    EXPECT_FALSE(form->Widget("chkItems", 1)->isVisible());
}

// At every move, not only the first, the item choice has the focus on box 1
// and Enter confirms it.
TEST_F(PlayInTheWindow, EnterConfirmsTheItemChoiceAtEveryMove) {
    const Square starts[] = {{6, 5}, {9, 1}, {4, 5}};
    for (const auto& [x, y] : starts) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        Click("cmdMove");
        QTest::mouseClick(form->Cell(x, y), Qt::LeftButton);
        ASSERT_EQ(form->focusWidget(), form->Widget("chkItems", 1));
        QTest::keyClick(form->focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(form->Widget("cmdDoneSel")->isVisible());
        EXPECT_TRUE(b.w.v.status().starts_with("You have ")) << b.w.v.status();
        Click("cmdMove");  // done moving, without a step
    }
    EXPECT_EQ(sent.presses.size(), 3u * 3u);
    for (const auto& [name, index] : sent.presses) {
        EXPECT_NE(name, "cmdSeeTerDet");
    }
}

// The close box saves the game the person has been playing, then the
// program ends.
TEST_F(PlayInTheWindow, TheCloseBoxSavesTheGame) {
    qm::test::TempFolder folder;
    b.w.ports.files = qm::RealFileSystem();
    b.w.g.FileTitle = "War.qmk";
    b.w.g.GamePath = folder.File("War.qmk");
    Click("cmdMove");
    QTest::mouseClick(form->Cell(6, 5), Qt::LeftButton);
    Click("cmdDoneSel");
    QTest::mouseClick(form->Cell(7, 5), Qt::LeftButton);
    Click("cmdMove");
    form->close();

    EXPECT_EQ(b.program.ended, 1);
    EXPECT_FALSE(form->isVisible());
    const std::string saved = qm::test::ReadBytes(b.w.g.GamePath);
    // Line 4 is whose turn it is; entry 5 (Pennick Tribe) stands on lines 15 and 16.
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < saved.size();) {
        const std::size_t end = saved.find("\r\n", at);
        lines.push_back(saved.substr(at, end - at));
        at = end == std::string::npos ? saved.size() : end + 2;
    }
    ASSERT_GE(lines.size(), 16u);
    EXPECT_EQ(lines.at(3), " 2 ");
    EXPECT_EQ(lines.at(14), " 7 ");
    EXPECT_EQ(lines.at(15), " 5 ");
}

// While the computer's side is to move, the window lets the person look at
// squares but takes no part of the turn from them.
TEST_F(PlayInTheWindow, APersonsClicksDuringTheComputersTurnChangeNothing) {
    b.SetUpScenario(7, 2);
    b.w.g.ComputerPlays[2] = true;
    form->Render();
    const std::string status = b.w.v.status();
    Click("cmdMove");
    QTest::mouseClick(form->Cell(15, 10), Qt::LeftButton);
    Click("cmdAttack");
    EXPECT_EQ(b.w.v.status(), status);
    EXPECT_FALSE(b.w.g.MoveMode);
    EXPECT_FALSE(b.w.g.AttackMode);
    EXPECT_EQ(Find<QPushButton>("cmdMove")->text(), "&Move");
    EXPECT_EQ(Find<QPushButton>("cmdAttack")->text(), "&Attack");

    Click("cmdSquareDetails");
    QTest::mouseClick(form->Cell(1, 1), Qt::LeftButton);
    EXPECT_TRUE(b.w.g.DetailsMode);
    EXPECT_NE(b.w.v.lblDetailMore.caption.find("Current Items:"), std::string::npos);
}

// A save that fails and is answered Cancel leaves the game open in its
// window; the program goes on.
TEST_F(PlayInTheWindow, TheCloseBoxKeepsTheGameWhenTheSaveFailsAndIsCancelled) {
    qm::test::TempFolder folder;
    folder.Touch("file");  // a file where the game's folder should be
    b.w.ports.files = qm::RealFileSystem();
    b.w.g.FileTitle = "War.qmk";
    b.w.g.GamePath = folder.File("file/War.qmk");
    b.dialogs.answers = {Answer::Retry, Answer::Cancel};
    form->close();

    EXPECT_EQ(b.dialogs.messages.size(), 2u);
    EXPECT_EQ(b.program.ended, 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(b.w.closed);
    // The game goes on in the window, and the next close asks again.
    QTest::mouseClick(Find<QPushButton>("cmdMove"), Qt::LeftButton);
    EXPECT_EQ(Find<QPushButton>("cmdMove")->text(), "Done &Moving");
    b.dialogs.answers = {Answer::Cancel};
    form->close();
    EXPECT_EQ(b.dialogs.messages.size(), 3u);
    EXPECT_TRUE(form->isVisible());
}

struct TickSeen {
    bool visible;
    int left, top;
    int clickX, clickY;
    QRect frameShown;  // the window's frame when the tick arrived
    bool frameVisible;
};

// The computer plays side 2 on its own; every square it clicks carries the
// highlight, and the highlight is gone once its move is over.
TEST_F(PlayInTheWindow, TheComputerPlaysItsTurnUnderTheHighlight) {
    b.SetUpScenario(7, 2);  // where the darkpaws have a move at the start
    b.w.g.ComputerPlays[2] = true;
    for (int i = 0; i < 8; ++i) {
        b.dialogs.answers.push_back(Answer::Yes);  // attack when asked
    }
    std::vector<TickSeen> ticks;
    BoardInputs in = Recording();
    in.tick = [&](BoardWindow& w) {
        QWidget* frame = form->Widget("shpHighlight");
        TickSeen seen{false, 0, 0, 0, 0, frame->geometry(), !frame->isHidden()};
        const InputResult result = TimerTick(w);
        seen.visible = w.v.shpHighlight.visible;
        seen.left = w.v.shpHighlight.left;
        seen.top = w.v.shpHighlight.top;
        seen.clickX = w.g.ClickX;
        seen.clickY = w.g.ClickY;
        ticks.push_back(seen);
        return result;
    };
    form = std::make_unique<GameForm>(b.w, in);
    b.w.v.tmrAI.value = 1;  // a tick as soon as the loop is free, not once a second
    b.w.v.tmrAI.enabled = true;
    form->show();
    form->Render();

    ASSERT_TRUE(QTest::qWaitFor([&] { return b.w.g.CurrentSide == 1 || b.w.ended; }, 60000))
        << ::testing::PrintToString(b.dialogs.MessageTexts());
    ASSERT_FALSE(b.w.ended);
    EXPECT_EQ(StatusShown(*form), "It is Brightpaw's turn.");
    EXPECT_FALSE(form->AiTimer().isActive());
    EXPECT_FALSE(form->Widget("shpHighlight")->isVisible());

    int highlighted = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const TickSeen& t = ticks[i];
        if (t.visible) {
            ++highlighted;
            EXPECT_EQ(t.left, HighlightLeft(t.clickX)) << "tick " << i;
            EXPECT_EQ(t.top, HighlightTop(t.clickY)) << "tick " << i;
        }
        if (i + 1 < ticks.size()) {
            // What the next tick found on screen is what this one left.
            EXPECT_EQ(ticks[i + 1].frameVisible, t.visible) << "tick " << i;
            if (t.visible) {
                EXPECT_EQ(ticks[i + 1].frameShown,
                          TwipRect(t.left, t.top, kCellWidth, kCellHeight));
            }
        }
    }
    EXPECT_GE(highlighted, 2) << "the origin and at least one step";
}

}  // namespace
}  // namespace qm::ui::test
