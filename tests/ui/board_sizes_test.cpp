// The board window at any size: the whole layout scales as one from its
// twips, keeps its proportions, stands centred, and every text stays whole.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "board_form_fixture.h"
#include "platform/qt_text.h"
#include "scenarios/scenario_catalogue.h"
#include "ui/board_cursor.h"

namespace qm::ui::test {
namespace {

// Checks the board layout at the opening size, in a wide window and in a maximised one. SetUp
// prepares a game, opens the form and resizes it; the tests then read widget geometry and compare
// it with form->Scale(), which holds the origin and the pixels per twip now in force. Limits are
// worked out from twips through that scale, so they hold at each size. Two more tests use the
// plain BoardForm for dense screens and for the lower size limit.
struct Size {
    const char* name;
    int width, height;  // of the window; 0: as it opens
};

void PrintTo(const Size& s, std::ostream* os) {
    *os << s.name;
}

class BoardSize : public BoardForm, public ::testing::WithParamInterface<Size> {
  protected:
    // The base SetUp is not called, so Open() is called here, after the scenario and the menu tick
    // are in the model. The events are handled last, so that the resize has reached the layout
    // before a test reads it.
    void SetUp() override {
        b.SetUpScenario(1, 1);
        b.w.v.mnuSummary.checked = true;
        Open();
        if (GetParam().width > 0) {
            form->resize(GetParam().width, GetParam().height);
        }
        QApplication::processEvents();
    }
    const TwipScale& Scale() const { return form->Scale(); }
    QRect Board() const {
        // The left of the column after the last marks the end of the board, and 15 twips more take
        // in the closing border line. With 18 columns of 720 twips the width is 18 * 720 + 15 =
        // 12975 twips, or 865 pixels at the opening scale.
        return Scale().Rect(CellLeft(1), CellTop(1), CellLeft(kBoardColumns + 1) + 15 - CellLeft(1),
                            CellTop(kBoardRows + 1) + 15 - CellTop(1));
    }
    // The controls that stand side by side in the layout, each once.
    std::vector<std::pair<std::string, QWidget*>> LaidOut() const {
        std::vector<std::pair<std::string, QWidget*>> shown;
        for (int k = 0; k < kTerrainCount; ++k) {
            shown.emplace_back("lblTerrKey " + std::to_string(k), form->Widget("lblTerrKey", k));
            shown.emplace_back("cmdSeeTerDet " + std::to_string(k),
                               form->Widget("cmdSeeTerDet", k));
        }
        for (const char* name : {"cmdSquareDetails", "lblDetailMore", "fraCheckBoxes", "cmdAttack",
                                 "cmdMove", "lblStatus", "lblSideKey"}) {
            shown.emplace_back(name, form->Widget(name));
        }
        // Hidden controls go, since their places may be shared with others without harm.
        std::erase_if(shown, [](const auto& named) { return !named.second->isVisible(); });
        return shown;
    }
};

TEST_P(BoardSize, OneScaleForTheWholeLayoutCentredInTheWindow) {
    const QWidget* canvas = form->Canvas();
    const QRect client(Scale().origin(), Scale().ClientSize());
    EXPECT_TRUE(canvas->rect().contains(client));
    const int across = canvas->width() - client.width();
    const int down = canvas->height() - client.height();
    // The layout keeps its proportions, so it can leave space over in one direction only. One
    // pixel is allowed for rounding.
    EXPECT_TRUE(across <= 1 || down <= 1) << "it fills the window one way";
    // QRect::right() is the last pixel inside, hence the extra 1. In a canvas 1440 wide, a client
    // of 1240 at 100 has its right at 1339, which leaves 1440 - 1339 - 1 = 100 on the other side.
    EXPECT_LE(std::abs(client.left() - (canvas->width() - client.right() - 1)), 1);
    EXPECT_LE(std::abs(client.top() - (canvas->height() - client.bottom() - 1)), 1);
    const double scale = Scale().pixelsPerTwip();
    EXPECT_EQ(QFontInfo(canvas->font()).pixelSize(), std::lround(kFontTwips * scale));
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            const QRect cell = form->Cell(x, y)->geometry();
            EXPECT_NEAR(cell.width(), kCellWidth * scale, 2.0);
            EXPECT_NEAR(cell.height(), kCellHeight * scale, 2.0);
            if (x < kBoardColumns) {
                // Neighbours overlap by one pixel, so that a single line serves both as border. At
                // 48 pixels a column this makes a cell 49 wide.
                EXPECT_EQ(cell.right(), form->Cell(x + 1, y)->geometry().left()) << "shared border";
            }
            if (y < kBoardRows) {
                EXPECT_EQ(cell.bottom(), form->Cell(x, y + 1)->geometry().top()) << "shared border";
            }
        }
    }
    EXPECT_EQ(form->Board()->geometry(), Board());
}

TEST_P(BoardSize, EveryControlInsideTheWindowAndNoneOverAnother) {
    const QRect client(Scale().origin(), Scale().ClientSize());
    const auto shown = LaidOut();
    // Nine keys, nine buttons and seven more controls make 25 at most. The lower bound keeps the
    // test from passing on a list that the visibility filter has nearly emptied.
    ASSERT_GE(shown.size(), 20u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& [name, widget] = shown[i];
        EXPECT_TRUE(client.contains(widget->geometry())) << name;
        EXPECT_FALSE(widget->geometry().intersects(Board())) << name;
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(widget->geometry().intersects(shown[j].second->geometry()))
                << name << " and " << shown[j].first;
        }
    }
    // All eleven boxes and Done Selecting inside their frame, apart.
    for (int k = 1; k <= kItemBoxes; ++k) {
        b.w.v.chkItems[k].visible = true;
        // The remainder keeps each caption at three characters: box 10 reads FB0 and box 11 reads
        // FB1.
        b.w.v.chkItems[k].caption = "FB" + std::to_string(k % 10);
    }
    b.w.v.cmdDoneSel.visible = true;
    form->Render();
    std::vector<QWidget*> inFrame = {form->Widget("cmdDoneSel")};
    for (int k = 1; k <= kItemBoxes; ++k) {
        inFrame.push_back(form->Widget("chkItems", k));
    }
    QWidget* frame = form->Widget("fraCheckBoxes");
    for (std::size_t i = 0; i < inFrame.size(); ++i) {
        // The boxes are children of the frame, so their geometry is compared with its rect(),
        // which starts at (0, 0).
        EXPECT_TRUE(frame->rect().contains(inFrame[i]->geometry())) << i;
        for (std::size_t j = i + 1; j < inFrame.size(); ++j) {
            EXPECT_FALSE(inFrame[i]->geometry().intersects(inFrame[j]->geometry())) << i << j;
        }
    }
}

// Every square's Quick Info shows its four lines, beside the square and
// never over it; every scenario's key and descriptions show all their text,
// the descriptions beside the board and clear of the key's buttons.
TEST_P(BoardSize, QuickInfoKeyAndDescriptionsAreWhole) {
    // Switches Quick Info on, so that each click on a square below fills the summary. The same
    // button is clicked again after the loop to switch it off.
    QTest::mouseClick(form->Widget("cmdSquareDetails"), Qt::LeftButton);
    auto* summary = Find<QLabel>("lblSummary");
    QWidget* quickInfo = form->Widget("fraQuickDetails");
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            QTest::mouseClick(form->Cell(x, y), Qt::LeftButton);
            const std::string where = std::to_string(x) + ", " + std::to_string(y);
            ASSERT_TRUE(summary->isVisible());
            ASSERT_TRUE(summary->text().startsWith(QString::fromStdString("Location: (" + where)));
            EXPECT_EQ(Cut(summary), "") << where;
            EXPECT_EQ(LinesShown(summary), 4) << where;
            EXPECT_TRUE(Inside(summary, quickInfo)) << where;
            EXPECT_TRUE(Inside(quickInfo, form->Canvas())) << where;
            EXPECT_FALSE(quickInfo->geometry().intersects(form->Cell(x, y)->geometry())) << where;
        }
    }
    QTest::mouseClick(form->Widget("cmdSquareDetails"), Qt::LeftButton);
    auto* description = Find<QLabel>("lblTerrainDescription");
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        // Starts from a fresh view, so that keys and captions of the scenario before cannot show
        // up in this one.
        b.w.v = BoardView{};
        b.SetUpScenario(id, 1);
        form->Render();
        for (int k = 0; k < kTerrainCount; ++k) {
            const std::string where =
                "scenario " + std::to_string(id) + ", key " + std::to_string(k);
            auto* key = Find<QLabel>("lblTerrKey", k);
            if (!key->isVisible()) {
                continue;
            }
            EXPECT_EQ(Cut(key), "") << where;
            EXPECT_EQ(LinesShown(key), 1) << where;
            auto* button = Find<QPushButton>("cmdSeeTerDet", k);
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_TRUE(description->isVisible()) << where;
            EXPECT_EQ(Cut(description), "") << where;
            EXPECT_TRUE(description->text().startsWith(key->text() + "\nMobility: ")) << where;
            EXPECT_FALSE(description->geometry().intersects(Board())) << where;
            EXPECT_TRUE(Inside(description, form->Canvas())) << where;
            for (int other = 0; other < kTerrainCount; ++other) {
                // The buttons of hidden keys are compared too, since a hidden widget keeps its
                // geometry.
                const QRect otherButton = form->Widget("cmdSeeTerDet", other)->geometry();
                EXPECT_FALSE(description->geometry().intersects(otherButton)) << where;
            }
            // The button works as a toggle. Without this second click the description would still
            // be open when the next key is tried.
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_FALSE(description->isVisible()) << where;
        }
    }
}

// Captions shown whole: the buttons (their access keys drawn as underlines),
// the boxes and the two lines of the status line.
TEST_P(BoardSize, CaptionsAndTheStatusLineAreWhole) {
    b.w.v.chkItems[1].visible = true;
    b.w.v.chkItems[1].caption = "FB3";
    b.w.v.cmdDoneSel.visible = true;
    b.w.v.lblStatus.caption = "You have 12 mobility units left.\nSelect your next destination.";
    form->Render();
    for (const char* name : {"cmdSquareDetails", "cmdDoneSel", "cmdAttack", "cmdMove"}) {
        auto* button = Find<QPushButton>(name);
        // The ampersand only marks the access key and is not drawn, so it must not count towards
        // the width.
        const QString caption = button->text().remove('&');
        EXPECT_LT(button->fontMetrics().horizontalAdvance(caption), button->width()) << name;
        EXPECT_LE(button->fontMetrics().height(), button->height()) << name;
    }
    auto* box = Find<QCheckBox>("chkItems", 1);
    // The size hint of a check box covers the tick square as well as the caption.
    EXPECT_LE(box->sizeHint().width(), box->width());
    auto* status = Find<QLabel>("lblStatus");
    EXPECT_LE(2 * status->fontMetrics().lineSpacing(), status->height());
    EXPECT_LT(status->fontMetrics().horizontalAdvance("You have 12 mobility units left."),
              status->width());
}

// The last argument names each run after its size. GoogleTest accepts only letters, digits and
// underscores there, so the names in Size must keep to these.
INSTANTIATE_TEST_SUITE_P(Windows, BoardSize,
                         ::testing::Values(Size{"Classic", 0, 0}, Size{"Wide", 1440, 800},
                                           Size{"Maximised", 1920, 1050}),
                         [](const auto& info) { return std::string(info.param.name); });

// At two device pixels to a pixel, a border is two whole device pixels of
// black, the text is drawn at the finer grain, not a blown-up picture.
TEST_F(BoardForm, DrawnCrispOnADenseScreen) {
    b.w.g.Terrain.at(3, 3) = kOcean;
    DrawBoard(b.w.v, b.w.g);
    b.w.v.cell(3, 3).text = "WWW  ";
    form->Render();
    CellWidget* cell = form->Cell(3, 3);
    // The pixmap has twice the pixels each way and says so through its ratio, so the cell still
    // paints in its own units. A cell of 49 by 65 gives an image of 98 by 130.
    QPixmap dense(cell->size() * 2);
    dense.setDevicePixelRatio(2);
    cell->render(&dense);
    const QImage image = dense.toImage();
    const QColor ocean = ToColor(LookOfTerrain(kOcean).background);
    const int middle = image.height() / 2;
    EXPECT_EQ(image.pixelColor(0, middle), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1, middle), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(2, middle), ocean);
    // Blown up, every colour would come in square pairs of device pixels.
    int oddEdges = 0;
    // Compares the two device pixels of each pair, at x and x + 1 for even x. A picture enlarged
    // from single pixels would have equal pairs throughout and count 0, while letters drawn at
    // full density have edges that fall inside a pair.
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            oddEdges += image.pixel(x, y) != image.pixel(x + 1, y) ? 1 : 0;
        }
    }
    EXPECT_GT(oddEdges, 5) << "the codes are drawn at the dense screen's own grain";
}

TEST_F(BoardForm, TheClassicSizeIsTheSmallest) {
    EXPECT_EQ(form->Canvas()->size(), TwipScale().ClientSize());
    // Asks for less than the layout needs at its opening scale. The canvas must keep its size and
    // the scale must still equal a default TwipScale.
    form->resize(600, 400);
    QApplication::processEvents();
    EXPECT_EQ(form->Canvas()->size(), TwipScale().ClientSize());
    EXPECT_EQ(form->Scale(), TwipScale());
}

}  // namespace
}  // namespace qm::ui::test
