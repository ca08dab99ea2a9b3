// Every text of the board window can be read whole: nothing wraps out of
// its box or is cut off at its edge.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "board_form_fixture.h"
#include "scenarios/scenario_catalogue.h"

namespace qm::ui::test {
namespace {

class BoardTexts : public BoardForm {
  protected:
    // The index picks one of several labels that share a name, such as the terrain keys; 0 serves
    // names that stand alone.
    QLabel* Label(std::string_view name, int index = 0) { return Find<QLabel>(name, index); }
};

// Beside the square clicked, never over it, and inside the window.
TEST_F(BoardTexts, QuickInfoShowsItsFourLinesOnEverySquare) {
    b.SetUpScenario(4, 1);
    // The view is changed directly, so Render must follow to carry the change into the widgets
    // before the click.
    b.w.v.mnuSummary.checked = true;
    form->Render();
    QTest::mouseClick(Find<QPushButton>("cmdSquareDetails"), Qt::LeftButton);
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            QTest::mouseClick(form->Cell(x, y), Qt::LeftButton);
            QLabel* summary = Label("lblSummary");
            ASSERT_TRUE(summary->isVisible());
            const std::string where = std::to_string(x) + ", " + std::to_string(y);
            // The text must name the square just clicked, for example "Location: (3, 2" for column
            // 3, row 2. Otherwise a summary left from the square before could pass the checks
            // below.
            ASSERT_TRUE(summary->text().startsWith(QString::fromStdString("Location: (" + where)));
            EXPECT_EQ(Cut(summary), "") << where;
            EXPECT_EQ(LinesShown(summary), 4) << where;
            QWidget* frame = Find<QWidget>("fraQuickDetails");
            EXPECT_TRUE(Inside(summary, frame)) << where;
            EXPECT_TRUE(Inside(frame, form->Canvas())) << where;
            // Both rectangles are relative to the parent widget, so the comparison needs frame and
            // cell to share one.
            EXPECT_FALSE(frame->geometry().intersects(form->Cell(x, y)->geometry())) << where;
        }
    }
}

TEST_F(BoardTexts, EveryScenariosKeyAndDescriptionsAreWhole) {
    // An 8-bit id wraps from 255 to 0, so the loop ends only while kScenarioCount stays below 255.
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        // A default view drops what the scenario before left open or checked.
        b.w.v = BoardView{};
        b.SetUpScenario(id, 1);
        form->Render();
        for (int k = 0; k < kTerrainCount; ++k) {
            const std::string where =
                "scenario " + std::to_string(id) + ", key " + std::to_string(k);
            QLabel* key = Label("lblTerrKey", k);
            if (!key->isVisible()) {
                continue;
            }
            EXPECT_EQ(Cut(key), "") << where;
            EXPECT_EQ(LinesShown(key), 1) << where;
            auto* button = Find<QPushButton>("cmdSeeTerDet", k);
            QTest::mouseClick(button, Qt::LeftButton);
            QLabel* description = Label("lblTerrainDescription");
            ASSERT_TRUE(description->isVisible()) << where;
            EXPECT_EQ(Cut(description), "") << where;
            EXPECT_TRUE(description->text().startsWith(key->text() + "\nMobility: ")) << where;
            // The right and lower edges come from the cell after the last column and row, plus 15
            // twips. The first cell's position is subtracted because TwipRect takes a width and
            // height, not a second corner.
            const QRect board =
                TwipRect(CellLeft(1), CellTop(1), CellLeft(kBoardColumns + 1) + 15 - CellLeft(1),
                         CellTop(kBoardRows + 1) + 15 - CellTop(1));
            EXPECT_FALSE(description->geometry().intersects(board)) << where;
            EXPECT_TRUE(Inside(description, form->Canvas())) << where;
            // The button just clicked is among these, so the description must leave it free for
            // the second click below.
            for (int other = 0; other < kTerrainCount; ++other) {
                EXPECT_FALSE(description->geometry().intersects(
                    form->Widget("cmdSeeTerDet", other)->geometry()))
                    << where;
            }
            // The same button closes the description again, so the next key starts with it hidden.
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_FALSE(description->isVisible()) << where;
        }
    }
}

}  // namespace
}  // namespace qm::ui::test
