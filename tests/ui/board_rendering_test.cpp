// The board window draws the view model: terrain colours, codes, the key,
// the highlight, and the controls where the twip layout puts them.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "board_form_fixture.h"
#include "platform/qt_text.h"
#include "ui/highlight_widget.h"

namespace qm::ui::test {
namespace {

// One past the real codes, so the background test also covers the first value that has no terrain.
// With nine terrains, codes 0 to 9 take columns 1 to 10 of row 4.
constexpr int kCodesShown = kTerrainCount + 1;  // 9 is no terrain: black on black

class Terrain : public BoardForm {
  protected:
    // Square (code + 1, 4) of an empty board gets terrain code.
    void PaintEveryCode() {
        for (int code = 0; code < kCodesShown; ++code) {
            // The codes go into the game first, because DrawBoard carries them from the game into
            // the view model. The window shows nothing of them until a test calls Render.
            b.w.g.Terrain.at(code + 1, 4) = static_cast<std::uint8_t>(code);
        }
        DrawBoard(b.w.v, b.w.g);
    }
};

TEST_F(Terrain, EveryCodeFillsItsCellWithItsBackground) {
    PaintEveryCode();
    form->Render();
    const QImage image = Grab();
    for (int code = 0; code < kCodesShown; ++code) {
        // The expected colour comes from the same look table the other tests read, so a change of
        // palette needs no change here.
        const QColor wanted = ToColor(LookOfTerrain(static_cast<std::uint8_t>(code)).background);
        const QRect cell = CellPixels(code + 1, 4);
        EXPECT_EQ(image.pixelColor(cell.center()), wanted) << "code " << code;
        // A second sample two pixels in from the lower right corner shows that the fill reaches
        // across the whole cell and not just its middle.
        EXPECT_EQ(image.pixelColor(cell.right() - 2, cell.bottom() - 2), wanted) << "code " << code;
        EXPECT_EQ(image.pixelColor(cell.topLeft()), QColor(Qt::black)) << "border of " << code;
    }
}

TEST_F(Terrain, CodesAreWrittenInTheTerrainsTextColour) {
    PaintEveryCode();
    // This loop stops before the extra code: with text and background both black there, ink could
    // not be told from ground.
    for (int code = 0; code < kTerrainCount; ++code) {
        // The text is put straight into the view model after DrawBoard has run, so these letters,
        // and not the codes of any units, are what Render draws.
        b.w.v.cell(code + 1, 4).text = "WWW  ";
    }
    form->Render();
    const QImage image = Grab();
    for (int code = 0; code < kTerrainCount; ++code) {
        const TerrainLook look = LookOfTerrain(static_cast<std::uint8_t>(code));
        const QRect cell = CellPixels(code + 1, 4);
        // A strip 16 pixels high just inside the border, which keeps the black border lines out of
        // the ink count.
        const QRect firstLine(cell.left() + 1, cell.top() + 1, cell.width() - 2, 16);
        const Ink ink = InkOf(image, firstLine, ToColor(look.background), ToColor(look.text));
        EXPECT_GT(ink.inked, 10) << "code " << code;
        EXPECT_EQ(ink.offColour, 0) << "code " << code;
        // The lower half without its border must match the background exactly, with a tolerance of
        // 0. Each of its pixels has to count, so even one faint pixel of a second text line fails
        // the test.
        const QRect lowerHalf = cell.adjusted(1, cell.height() / 2, -1, -1);
        EXPECT_EQ(CountNear(image, lowerHalf, ToColor(look.background), 0),
                  lowerHalf.width() * lowerHalf.height())
            << "one line of text only, code " << code;
    }
}

TEST_F(Terrain, KeyLabelsShowTheirTerrainsColours) {
    // Key labels start hidden, and a hidden label would leave nothing of its own in the grabbed
    // image to measure.
    for (auto& key : b.w.v.lblTerrKey) {
        key.visible = true;
    }
    form->Render();
    const QImage image = Grab();
    for (int k = 0; k < kTerrainCount; ++k) {
        const QRect key = TwipRect(b.w.v.lblTerrKey.at(static_cast<std::size_t>(k)));
        const TerrainLook look = LookOfTerrain(static_cast<std::uint8_t>(k));
        // Sampled at mid-height two pixels from the right edge, to read the label's ground rather
        // than its caption.
        EXPECT_EQ(image.pixelColor(key.right() - 2, key.center().y()), ToColor(look.background))
            << "key " << k;
        const Ink ink = InkOf(image, key, ToColor(look.background), ToColor(look.text));
        EXPECT_GT(ink.inked, 5) << "key " << k;
        EXPECT_EQ(ink.offColour, 0) << "key " << k;
    }
}

// More codes than the cell's lines hold at the board's font: all of them,
// smaller, from the top of the cell down to its foot and no further.
TEST_F(BoardForm, CellTextWrapsAtBlanksAndStaysInsideTheCell) {
    DrawBoard(b.w.v, b.w.g);
    std::string many;
    for (int i = 0; i < 12; ++i) {
        // Each entry is a three-character code and two blanks. The remainder keeps the number to
        // one digit, so entries 10 and 11 are RG0 and RG1 again and the whole text is 12 * 5 = 60
        // characters.
        many += "RG" + std::to_string(i % 10) + "  ";
    }
    b.w.v.cell(6, 3).text = many;
    form->Render();
    const CellTextFit fit = form->Cell(6, 3)->TextLayout();
    // The canvas font is the size the text would have without shrinking, so a strictly smaller
    // size shows that the fit took place.
    EXPECT_LT(fit.pixelSize, QFontInfo(form->Canvas()->font()).pixelSize());
    std::string shown;
    for (const std::string& line : fit.lines) {
        // Each wrapped line has lost the two blanks at its break. Adding them back must give the
        // input exactly, which shows that no code was split, dropped or moved.
        shown += line + "  ";
    }
    EXPECT_EQ(shown, many);
    const QImage image = Grab();
    const TerrainLook plain = LookOfTerrain(kPlain);
    const QColor white = ToColor(plain.background);
    const QColor navy = ToColor(plain.text);
    // Text in the top and the bottom quarter of the cell...
    const QRect cell = CellPixels(6, 3);
    // Ink is looked for in the top and bottom quarters separately. Text that was shrunk too far,
    // or bunched in the middle, would leave one of them empty.
    const int quarter = cell.height() / 4;
    for (const QRect band :
         {QRect(cell.left() + 1, cell.top() + 1, cell.width() - 2, quarter),
          QRect(cell.left() + 1, cell.bottom() - quarter, cell.width() - 2, quarter)}) {
        EXPECT_GT(InkOf(image, band, white, navy).inked, 0) << band.top();
    }
    // ...but none of it reaches past the cell's edges.
    const QRect below = CellPixels(6, 4).adjusted(1, 1, -1, -1);
    // The neighbours are shrunk by a pixel on each side so that their dark borders are not
    // counted. The tolerance of 200 used on them is wide, so that even pale edges of stray letters
    // are found.
    const QRect right = CellPixels(7, 3).adjusted(1, 1, -1, -1);
    EXPECT_EQ(CountNear(image, below, navy, 200), 0);
    EXPECT_EQ(CountNear(image, right, navy, 200), 0);
}

TEST_F(BoardForm, CellsShowTheCodesOfTheSetUp) {
    b.SetUpScenario(12);
    form->Render();
    // Squares are numbered from 1 in both directions. The text is compared with the view model and
    // not with fixed strings, so the test holds whatever the scenario places.
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            EXPECT_EQ(form->Cell(x, y)->shown().text, b.w.v.cell(x, y).text);
            EXPECT_EQ(form->Cell(x, y)->geometry(), CellPixels(x, y));
        }
    }
}

struct HighlightCase {
    int x, y;
    QPoint topLeft;  // pixels
};

void PrintTo(const HighlightCase& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}

class Highlight : public BoardForm, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(Highlight, FramesTheSquareAndLeavesItReadable) {
    const HighlightCase& c = GetParam();
    // Ocean gives a coloured ground with white text, so the centre pixel shows that the frame is
    // hollow and white pixels inside it show that the code can still be read.
    b.w.g.Terrain.at(c.x, c.y) = kOcean;
    DrawBoard(b.w.v, b.w.g);
    b.w.v.cell(c.x, c.y).text = "WWW  ";
    // Only the position and the visible flag are set here; the size checked below comes from the
    // form.
    b.w.v.shpHighlight.left = HighlightLeft(c.x);
    b.w.v.shpHighlight.top = HighlightTop(c.y);
    b.w.v.shpHighlight.visible = true;
    form->Render();

    QWidget* frame = form->Widget("shpHighlight");
    EXPECT_TRUE(frame->isVisible());
    // Squares repeat every 48 by 64 pixels, so a frame of 49 by 65 covers one whole step and one
    // pixel more each way.
    EXPECT_EQ(frame->geometry(), QRect(c.topLeft, QSize(49, 65)));
    const QImage image = Grab();
    // The walk starts at the middle of the left edge, away from the corners, and goes inward one
    // pixel per ring: black, white, white, black.
    const QPoint corner = frame->geometry().topLeft() + QPoint(0, frame->height() / 2);
    const QColor rings[] = {Qt::black, Qt::white, Qt::white, Qt::black};
    for (int i = 0; i < HighlightWidget::kRings; ++i) {
        EXPECT_EQ(image.pixelColor(corner + QPoint(i, 0)), rings[i]) << "ring " << i;
    }
    const QRect cell = CellPixels(c.x, c.y);
    EXPECT_EQ(image.pixelColor(cell.center()), ToColor(LookOfTerrain(kOcean).background));
    // Four pixels are cut from each side because the frame has two white rings, which would
    // otherwise be counted as white text.
    const QRect firstLine(cell.left() + 4, cell.top() + 4, cell.width() - 8, 12);
    EXPECT_GT(CountNear(image, firstLine, Qt::white), 10);
    // Clicks go through the frame to the square below.
    EXPECT_EQ(form->Canvas()->childAt(cell.center()), form->Cell(c.x, c.y));
}

// Two opposite corners and one inner square. The corners follow from the steps: square (18, 10)
// lies at 8 + 17 * 48 = 824 and 7 + 9 * 64 = 583.
INSTANTIATE_TEST_SUITE_P(Squares, Highlight,
                         ::testing::Values(HighlightCase{1, 1, {8, 7}},
                                           HighlightCase{7, 4, {296, 199}},
                                           HighlightCase{18, 10, {824, 583}}));

TEST_F(BoardForm, HighlightIsHiddenUntilPlaced) {
    EXPECT_FALSE(form->Widget("shpHighlight")->isVisible());
}

TEST_F(BoardForm, ControlsFollowTheModel) {
    BoardView& v = b.w.v;
    v.caption = "Lark Unbound Quillmark - war.qmk (Ann vs. Bob)";
    v.cmdMove.caption = "Done &Moving";
    v.cmdMove.enabled = false;
    v.cmdAttack.caption = "&Retreat";
    v.cmdDoneSel.visible = true;
    // The default button is chosen by its control name, and Render turns that name into the
    // button's default state.
    v.defaultButton = "cmdDoneSel";
    auto& box = v.chkItems[2];
    box.visible = true;
    box.caption = "FB2";
    box.value = 1;
    box.enabled = false;
    v.cmdSeeTerDet[4].caption = "&X";
    v.cmdSeeTerDet[3].enabled = false;
    v.lblTerrKey[7].visible = true;
    v.lblTerrKey[7].caption = "Castle Amberlee";
    v.lblTerrainDescription.visible = true;
    v.lblTerrainDescription.top = v.lblTerrKey[4].top;
    v.lblTerrainDescription.caption = "Sand\r\nMobility: 3";
    v.lblDetailMore.caption = "Current Items: Sea Rats (2), Boat";
    form->Render();

    EXPECT_EQ(form->windowTitle(), ToQ(v.caption));
    auto* move = Find<QPushButton>("cmdMove");
    EXPECT_EQ(move->text(), "Done &Moving");
    EXPECT_FALSE(move->isEnabled());
    EXPECT_EQ(Find<QPushButton>("cmdAttack")->text(), "&Retreat");
    auto* doneSel = Find<QPushButton>("cmdDoneSel");
    EXPECT_TRUE(doneSel->isVisible());
    EXPECT_TRUE(doneSel->isDefault());
    EXPECT_FALSE(move->isDefault());
    // The button is a child of the check box frame, so the position checked next is relative to
    // that frame and not to the canvas.
    EXPECT_EQ(doneSel->parentWidget(), form->Widget("fraCheckBoxes"));
    EXPECT_EQ(doneSel->geometry(), TwipRect(120, 2760, 1695, 375));
    auto* ticked = Find<QCheckBox>("chkItems", 2);
    EXPECT_TRUE(ticked->isVisible());
    EXPECT_TRUE(ticked->isChecked());
    EXPECT_FALSE(ticked->isEnabled());
    EXPECT_EQ(ticked->text(), "FB2");
    EXPECT_EQ(ticked->geometry(), TwipRect(120, 600, 732, 312));
    // Box 3 was never touched. If it showed, the index would have reached the wrong box.
    EXPECT_FALSE(Find<QCheckBox>("chkItems", 3)->isVisible());
    // A hidden box has its place too, so a late index is checked for position without being shown.
    EXPECT_EQ(Find<QCheckBox>("chkItems", 11)->geometry(), TwipRect(600, 2400, 732, 312));
    EXPECT_EQ(Find<QPushButton>("cmdSeeTerDet", 4)->text(), "&X");
    EXPECT_FALSE(Find<QPushButton>("cmdSeeTerDet", 3)->isEnabled());
    EXPECT_TRUE(Find<QLabel>("lblTerrKey", 7)->isVisible());
    EXPECT_EQ(Find<QLabel>("lblTerrKey", 7)->text(), "Castle Amberlee");
    EXPECT_FALSE(Find<QLabel>("lblTerrKey", 8)->isVisible());
    auto* description = Find<QLabel>("lblTerrainDescription");
    EXPECT_TRUE(description->isVisible());
    // The model's carriage return and line feed become a single line feed in the label.
    EXPECT_EQ(description->text(), "Sand\nMobility: 3");
    // The label was moved to the top of key 4, which is 120 + 360 * 4 = 1560 twips. Its left edge
    // and size stay as the layout gives them.
    EXPECT_EQ(description->geometry(), TwipRect(13200, 120 + 360 * 4, 1560, 2100));
    EXPECT_EQ(Find<QLabel>("lblDetailMore")->text(), "Current Items: Sea Rats (2), Boat");

    // The second Render must take things back as well. The widget pointers fetched earlier are
    // used again, so the form has to update its widgets and not replace them.
    v.cmdDoneSel.visible = false;
    v.defaultButton.clear();
    box.visible = false;
    form->Render();
    EXPECT_FALSE(doneSel->isVisible());
    EXPECT_FALSE(doneSel->isDefault());
    EXPECT_FALSE(ticked->isVisible());
}

struct QuickInfoCase {
    int x, y;
};

void PrintTo(const QuickInfoCase& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}

class QuickInfo : public BoardForm, public ::testing::WithParamInterface<QuickInfoCase> {};

// Placed as the summary places it: right of and below the square, left of
// it in the last two columns, above it in the last row.
TEST_P(QuickInfo, FrameStandsAtItsTwipPosition) {
    const auto [x, y] = GetParam();
    Control& frame = b.w.v.fraQuickDetails;
    // Square (4, 7) gives 720 * 4 + 135 = 3015 and 960 * 7 + 135 = 6855. Square (18, 10) takes the
    // other branch twice: 12960 - 2415 = 10545 and 9600 - 2055 = 7545.
    frame.left = x <= 16 ? 720 * x + 135 : 720 * x - 2415;
    frame.top = y <= 9 ? 960 * y + 135 : 960 * y - 2055;
    frame.visible = true;
    b.w.v.lblSummary.caption = "Location: (" + std::to_string(x) + ", " + std::to_string(y) +
                               ")\r\nMobility: 3\r\nAttack: 4\r\nDefense: 2";
    form->Render();
    auto* quick = Find<QGroupBox>("fraQuickDetails");
    EXPECT_TRUE(quick->isVisible());
    EXPECT_EQ(quick->title(), "Quick Info");
    EXPECT_EQ(quick->geometry(), TwipRect(frame.left, frame.top, 1815, 1215));
    auto* summary = Find<QLabel>("lblSummary");
    EXPECT_EQ(summary->parentWidget(), quick);
    // Inside the frame the label spans 120 to 1695 across and 240 to 1095 down. That covers the
    // frame's centre near (907, 607), so the hit test at the end finds the label and not the
    // frame.
    EXPECT_EQ(summary->geometry(), TwipRect(120, 240, 1575, 855));
    EXPECT_EQ(summary->text().count('\n'), 3);
    // Drawn over the board, not under it.
    EXPECT_EQ(form->Canvas()->childAt(quick->geometry().center()), summary);
}

// One square for each combination of branches: neither flipped, left only, above only, and both.
INSTANTIATE_TEST_SUITE_P(Squares, QuickInfo,
                         ::testing::Values(QuickInfoCase{4, 7}, QuickInfoCase{17, 2},
                                           QuickInfoCase{3, 10}, QuickInfoCase{18, 10}));

TEST_F(BoardForm, QuickInfoIsHiddenAtFirst) {
    EXPECT_FALSE(form->Widget("fraQuickDetails")->isVisible());
    EXPECT_FALSE(form->Widget("lblTerrainDescription")->isVisible());
}

TEST_F(BoardForm, StatusLineShowsTwoLinesWithTheAccessKeyUnderlined) {
    b.w.v.lblStatus.caption = "You have 0 mobility units left.\r\nClick Done &Moving";
    form->Render();
    auto* status = Find<QLabel>("lblStatus");
    // The label holds rich text: the line break turns into a br tag, and the ampersand is replaced
    // by underlining the letter after it.
    EXPECT_EQ(status->text(), "You have 0 mobility units left.<br>Click Done <u>M</u>oving");
    EXPECT_EQ(status->geometry(), TwipRect(120, 9840, 8895, 495));
    // Both lines must fit the fixed height at the font really in use, which can differ between
    // machines.
    EXPECT_LE(2 * status->fontMetrics().lineSpacing(), status->height());
    const QImage image = Grab();
    const QRect area = status->geometry();
    EXPECT_EQ(image.pixelColor(area.right() - 2, area.bottom() - 2), QColor(Qt::white));
    // The lower half of the left quarter is where the second line begins, so dark pixels there
    // show that the line was drawn and not cut off.
    const QRect secondLine(area.left(), area.top() + area.height() / 2, area.width() / 4,
                           area.height() / 2);
    EXPECT_GT(CountNear(image, secondLine, Qt::black), 10);
}

// A button with the keyboard focus wears a ring in the highlight colour,
// plain to see even on the small "..." buttons.
TEST_F(BoardForm, FocusedButtonsShowARing) {
    form->activateWindow();
    // Focus reaches a widget only in the active window, so the test stops here if the window does
    // not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const auto& [name, index] :
         {std::pair{"cmdSeeTerDet", 0}, std::pair{"cmdSeeTerDet", 6}, std::pair{"cmdMove", 0}}) {
        SCOPED_TRACE(std::string(name) + " " + std::to_string(index));
        QWidget* button = form->Widget(name, index);
        const QColor ring = button->palette().color(QPalette::Highlight);
        const auto near = [&] {
            const QImage image = button->grab().toImage();
            return CountNear(image, image.rect(), ring);
        };
        // The focus is first parked on another button, so that the count before is taken without a
        // ring, also when the loop comes round again.
        form->Widget("cmdSquareDetails")->setFocus(Qt::TabFocusReason);
        const int before = near();
        button->setFocus(Qt::TabFocusReason);
        // An outline one pixel wide has 2 * (width + height) - 4 pixels, four short of this bound,
        // so a single thin line is not enough to pass.
        const int perimeter = 2 * (button->width() + button->height());
        EXPECT_GE(near(), before + perimeter);
    }
}

// The box the game gives the focus to shows it, though no key moved it.
TEST_F(BoardForm, TheFocusedBoxShowsAFrame) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    b.w.v.chkItems[1].visible = true;
    b.w.v.chkItems[1].caption = "FB1";
    form->Render();
    QWidget* box = form->Widget("chkItems", 1);
    const QColor ring = box->palette().color(QPalette::Highlight);
    const auto near = [&] {
        const QImage image = box->grab().toImage();
        return CountNear(image, image.rect(), ring);
    };
    // Counted before the focus is asked for, so pixels already close to the ring colour are not
    // credited to the frame.
    const int before = near();
    b.w.v.focus = "chkItems(1)";
    // The request is made through the model, as a control name with its index and a raised
    // counter. Render then has to move the real focus, with no key or click involved.
    ++b.w.v.focusRequests;
    form->Render();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_GE(near(), before + 2 * box->height());
}

TEST_F(BoardForm, WindowFitsTheSmallestScreen) {
    EXPECT_LE(form->Canvas()->width(), 1024);
    // The window's preferred height must leave 40 of the 768 pixels free.
    EXPECT_LE(form->sizeHint().height(), 768 - 40);
    // The canvas must still hold its rightmost column. At 15 twips to the pixel, 13200 + 1935 =
    // 15135 twips are 1009 pixels, which leaves 15 to spare of the 1024.
    EXPECT_GE(form->Canvas()->width(), TwipsToPixels(13200 + 1935));
    // The lower bound is the foot of the status line: 9840 + 495 = 10335 twips, or 689 pixels.
    EXPECT_GE(form->Canvas()->height(), TwipsToPixels(9840 + 495));
}

}  // namespace
}  // namespace qm::ui::test
