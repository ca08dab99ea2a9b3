// The marks of the sides on the board, the frame of a chosen square and the
// legend under the key, on crafted boards.

#include <QPushButton>

#include "crafted_form_fixture.h"
#include "platform/qt_text.h"
#include "ui/side_mark_painter.h"
#include "ui/side_marks_widget.h"

namespace qm::ui::test {
namespace {

// Judges the marks, the frame and the legend by the pixels of the drawn window. A test puts units
// and transports on a crafted board, opens the form and takes an image with Grab; an image is a
// snapshot, so a change on the board needs a new one. Where to look comes from the marks widget,
// SideMarkBox and the cell measures, and the ground colour from LookOfTerrain, so layout and
// terrain colours are not repeated here. Colours are mostly compared with a tolerance, since
// smoothed edges do not hit them exactly; a box that must be bare is compared without one.
constexpr int kCart = 18;
constexpr int kBoat = 19;
const QColor kWhite(Qt::white);
const QColor kBlack(Qt::black);
const QColor kFrame(255, 0, 255);

// Leaves a space after the last line too, so the result is compared after simplified(), which
// trims the ends and folds runs of spaces.
std::string Join(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        joined += line + ' ';
    }
    return joined;
}

// The rectangles given by these helpers count from the corner of the canvas, like the image from
// Grab, and can be used on it as they stand.
class SideMarks : public CraftedForm {
  protected:
    // Null if the widget is of another class. The callers use the result unchecked, and after
    // Open.
    SideMarksWidget* Marks() const {
        return qobject_cast<SideMarksWidget*>(form->Widget("shpSideMarks"));
    }
    // Mark i of square (x, y), counted from the right, in the canvas.
    QRect MarkBox(int x, int y, int i) const {
        // CellArea counts from the corner of the marks widget, so the position of that widget is
        // added. toAlignedRect rounds outward and so takes in pixels that the mark covers in part.
        const QRectF cell = Marks()->CellArea(x, y).translated(Marks()->pos());
        return SideMarkBox(cell, i).toAlignedRect();
    }
    QColor Background(int x, int y) const {
        return ToColor(LookOfTerrain(b.w.g.TerrainAt(x, y)).background);
    }
    // The tolerance of 40 allows for blended edges. The tests take more than 20 such pixels for a
    // frame.
    int FramePixels(const QImage& image, int x, int y) const {
        return CountNear(image, CellPixels(x, y), kFrame, 40);
    }
    // No window scale is passed in, so this is used where the window keeps the size it opened
    // with; the test that resizes the window measures the cells themselves.
    static QRect CellPixels(int x, int y) {
        return TwipRect(CellLeft(x), CellTop(y), kCellWidth, kCellHeight);
    }
};

// What a mark must show: a light disc, a dark square, a hollow diamond.
void ExpectMark(const QImage& image, const QRect& box, SideMark mark, const QColor& ground,
                const std::string& where) {
    const QColor centre = image.pixelColor(box.center());
    switch (mark) {
        case SideMark::Brightpaw:
            EXPECT_LE(Distance(centre, kWhite), 30) << where;
            EXPECT_GT(CountNear(image, box, kBlack, 90), 4) << where << ": a dark rim";
            break;
        case SideMark::Darkpaw:
            EXPECT_LE(Distance(centre, kBlack), 30) << where;
            break;
        case SideMark::Nobody:
            EXPECT_LE(Distance(centre, ground), 30) << where << ": hollow";
            EXPECT_GT(CountNear(image, box, kBlack, 90), 4) << where;
            break;
    }
}

TEST_F(SideMarks, EachSideHasItsShapeOnEveryTerrain) {
    // Row 1 holds one case in each column: a unit of side 1, a unit of side 2, a cart with no unit
    // beside it, and nothing at all.
    b.Put(1, {"Hazel", "HZ", 1}, 1, 1);
    b.Put(2, {"Stoat", "ST", 2}, 2, 1);
    b.Place(kCart, 3, 1);
    Open();
    for (int code = 0; code < kTerrainCount; ++code) {
        for (int x = 1; x <= 4; ++x) {
            b.w.g.Terrain.at(x, 1) = static_cast<std::uint8_t>(code);
        }
        // The terrain was written straight into the game, so Redraw and Render have to carry it to
        // the window before the image is taken.
        b.Redraw();
        form->Render();
        const QImage image = Grab();
        const std::string terrain = "terrain " + std::to_string(code);
        ExpectMark(image, MarkBox(1, 1, 0), SideMark::Brightpaw, Background(1, 1), terrain);
        ExpectMark(image, MarkBox(2, 1, 0), SideMark::Darkpaw, Background(2, 1), terrain);
        ExpectMark(image, MarkBox(3, 1, 0), SideMark::Nobody, Background(3, 1), terrain);
        const QRect empty = MarkBox(4, 1, 0);
        // With tolerance 0 a pixel counts only if it has exactly the background colour, so an
        // untouched box gives its whole area.
        EXPECT_EQ(CountNear(image, empty, Background(4, 1), 0), empty.width() * empty.height())
            << terrain << ": an empty square has no mark";
    }
}

TEST_F(SideMarks, ATransportBesideASideGetsItsOwnMarkAndMarksFollowAMove) {
    b.KeepBothSidesAlive();
    b.Put(1, {"Hazel", "HZ", 1}, 5, 5);
    b.Place(kBoat, 5, 5);
    b.Put(2, {"Mole", "MO", 1}, 8, 5);
    Open();
    QImage image = Grab();
    // Mark 0 is the rightmost and belongs to the side. The boat's mark stands to its left as mark
    // 1, hollow even though a unit is on the same square.
    ExpectMark(image, MarkBox(5, 5, 0), SideMark::Brightpaw, Background(5, 5), "(5, 5)");
    ExpectMark(image, MarkBox(5, 5, 1), SideMark::Nobody, Background(5, 5), "(5, 5)");
    const QRect second = MarkBox(8, 5, 1);
    EXPECT_EQ(CountNear(image, second, Background(8, 5), 0), second.width() * second.height())
        << "one side, no transport: one mark";

    // Moves the unit one step, from (8, 5) to (8, 6), and leaves the move open. In the new image
    // the box it left must be plain ground.
    Press("cmdMove");
    ClickSquare(8, 5);
    Press("cmdDoneSel");
    ClickSquare(8, 6);
    image = Grab();
    const QRect left = MarkBox(8, 5, 0);
    EXPECT_EQ(CountNear(image, left, Background(8, 5), 0), left.width() * left.height());
    ExpectMark(image, MarkBox(8, 6, 0), SideMark::Brightpaw, Background(8, 6), "(8, 6)");
}

TEST_F(SideMarks, TheStartOfAMoveIsFramedUntilDoneMoving) {
    b.KeepBothSidesAlive();
    b.Put(1, {"Hazel", "HZ", 1}, 5, 5);
    b.Put(2, {"Stoat", "ST", 2, 3, 4, 2}, 7, 5);
    Open();
    // Scans the whole board and not just the expected square, so a frame left behind elsewhere
    // shows up as an extra pair.
    auto framed = [&] {
        const QImage image = Grab();
        std::vector<std::pair<int, int>> squares;
        for (int x = 1; x <= kBoardColumns; ++x) {
            for (int y = 1; y <= kBoardRows; ++y) {
                if (FramePixels(image, x, y) > 20) {
                    squares.emplace_back(x, y);
                }
            }
        }
        return squares;
    };
    using Squares = std::vector<std::pair<int, int>>;
    EXPECT_EQ(framed(), Squares{});
    Press("cmdMove");
    // The refusal leaves the choice open: the next click, on (5, 5), is taken without another
    // press of cmdMove.
    ClickSquare(7, 5);
    EXPECT_EQ(framed(), Squares{}) << "the opponent's square is refused";
    ClickSquare(5, 5);
    // The extra brackets keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(framed(), (Squares{{5, 5}}));
    Press("cmdDoneSel");
    ClickSquare(5, 6);
    EXPECT_EQ(framed(), (Squares{{5, 5}})) << "the start stays framed while the move lasts";
    // Ends the move and with it the turn, which is why the other side can attack from (7, 5)
    // below.
    Press("cmdMove");
    EXPECT_EQ(framed(), Squares{});

    // The darkpaw's attack: its square is framed once it is accepted.
    Press("cmdAttack");
    ClickSquare(7, 5);
    EXPECT_EQ(framed(), (Squares{{7, 5}}));
    Press("cmdAttack");
    EXPECT_EQ(framed(), Squares{}) << "retreat";
}

// The frame is magenta corners inside the cell, the computer's highlight a
// black and white ring around it; either leaves the codes readable.
TEST_F(SideMarks, TheChosenFrameStandsApartFromTheComputersHighlight) {
    b.Put(1, {"Hazel", "HZ", 1}, 5, 5);
    Open();
    // Set directly on the view, on the square next to the chosen one, so that one image holds both
    // the highlight and the frame.
    b.w.v.shpHighlight.visible = true;
    b.w.v.shpHighlight.left = HighlightLeft(6);
    b.w.v.shpHighlight.top = HighlightTop(5);
    form->Render();
    Press("cmdMove");
    ClickSquare(5, 5);
    const QImage image = Grab();
    EXPECT_GT(FramePixels(image, 5, 5), 20);
    EXPECT_EQ(FramePixels(image, 6, 5), 0) << "the highlight has no magenta";
    const QRect cell = CellPixels(5, 5);
    EXPECT_NE(image.pixelColor(cell.center().x(), cell.top() + 2), kFrame)
        << "the frame leaves the middle of the edges free";
    const TerrainLook look = LookOfTerrain(kPlain);
    // The strip where the code of the unit begins, 4 pixels in and 3 down from the corner of the
    // cell, where a corner of the frame lies as well.
    const QRect firstLine(cell.left() + 4, cell.top() + 3, 20, 10);
    EXPECT_GT(InkOf(image, firstLine, ToColor(look.background), ToColor(look.text)).inked, 10)
        << "the code under the frame is still drawn";
}

// A square full of codes shows every one of them whole inside it and none
// under its marks, at every size of the window: smaller where it must.
TEST_F(SideMarks, AFullSquaresCodesStandWholeAndClearOfItsMarks) {
    // The squares differ in how much text and how many marks they must hold, from five units and
    // two transports on (1, 10) to one of each on (9, 5).
    const struct {
        int x, y;
        std::vector<qm::test::UnitValues> units;
        std::vector<int> transports;
    } squares[] = {
        {15,
         4,
         {{"Kor", "KO", 2}, {"Kar", "KA1", 2}, {"Gil", "G", 2}, {"Gan", "GA3", 2}},
         {19, 20}},
        {1,
         10,
         {{"Kor", "KO", 2},
          {"Kar", "KA2", 2},
          {"Gil", "G", 2},
          {"Gan", "GA2", 2},
          {"Gav", "GA1", 2}},
         {21, 22}},
        {18, 1, {{"Ash", "A", 1}, {"Kat", "KA3", 2}, {"Fen", "FW", 2}, {"Pip", "PS", 2}}, {23}},
        {9, 5, {{"Kes", "KS", 2}}, {18}},
    };
    // Runs on across the squares, from 1 to 14, so that no unit takes the entry of another.
    int entry = 1;
    for (const auto& square : squares) {
        for (const qm::test::UnitValues& unit : square.units) {
            b.Put(entry++, unit, square.x, square.y);
        }
        for (int transport : square.transports) {
            b.Place(transport, square.x, square.y);
        }
    }
    Open();
    const QColor ground = ToColor(LookOfTerrain(kPlain).background);
    // The first size is invalid and skips the resize, so the first round checks the window as it
    // opened.
    for (const QSize window : {QSize(), QSize(1280, 990), QSize(1920, 1050)}) {
        if (window.isValid()) {
            form->resize(window);
            // Lets pending layout and paint events run, so that the cells are measured at the new
            // size.
            QApplication::processEvents();
        }
        const TwipScale& scale = form->Scale();
        for (const auto& square : squares) {
            const std::string where = std::to_string(square.x) + ", " + std::to_string(square.y) +
                                      " at " + std::to_string(form->width()) + " wide";
            CellWidget* cell = form->Cell(square.x, square.y);
            // Both texts go through simplified(), so it does not matter where the cell breaks its
            // lines, while a code left out would still show as a difference.
            const QString codes = ToQ(b.Text(square.x, square.y)).simplified();
            EXPECT_EQ(ToQ(Join(cell->TextLayout().lines)).simplified(), codes) << where;
            // The cell alone, without the marks over it.
            const QImage image = cell->grab().toImage();
            // Counts what is not ground: the area less the pixels within 60 of the background
            // colour.
            const auto unmarked = [&](const QRect& area) {
                return area.width() * area.height() - CountNear(image, area, ground, 60);
            };
            const int marks =
                static_cast<int>(MarksOf(Marks()->HoldersShown(square.x, square.y)).size());
            const QRectF whole(QPointF(0, 0), QSizeF(cell->size()));
            // Spans from the rightmost mark to the leftmost, in the cell's own coordinates because
            // the image is of the cell alone. With one mark both boxes are the same. Each of these
            // squares is occupied, so marks - 1 does not fall below 0.
            const QRect corner =
                SideMarkBox(whole, 0).united(SideMarkBox(whole, marks - 1)).toAlignedRect();
            EXPECT_EQ(unmarked(corner), 0) << where << ": nothing drawn under the marks";
            const int border = scale.Pixels(kTwipsPerPixel);
            // One row of pixels just above the bottom border: in a cell 40 high with a border of 1
            // it is row 38. Ink there would mean a line of text that runs on below the edge.
            const QRect lastRow(scale.Pixels(60), cell->height() - border - 1,
                                cell->width() - scale.Pixels(60) - scale.Pixels(30), 1);
            EXPECT_EQ(unmarked(lastRow), 0) << where << ": no line cut off at the bottom";
        }
    }
}

TEST_F(SideMarks, TheLegendFitsBesideTheStatusLineAndUnderTheKey) {
    Open();
    QWidget* legend = form->Widget("lblSideKey");
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    const QRect area = legend->geometry();
    EXPECT_TRUE(form->Canvas()->rect().contains(area));
    for (const char* other : {"lblStatus", "cmdMove", "cmdAttack", "fraCheckBoxes"}) {
        EXPECT_FALSE(area.intersects(form->Widget(other)->geometry())) << other;
    }
    for (int k = 0; k < kTerrainCount; ++k) {
        EXPECT_FALSE(area.intersects(form->Widget("lblTerrKey", k)->geometry())) << k;
    }
    const QRect key = form->Widget("lblTerrKey", 0)->geometry();
    EXPECT_GE(area.right(), key.right()) << "it ends under the key";

    // Nothing is cut off: the leftmost ink is clear of the left edge.
    const QImage image = legend->grab().toImage();
    const QColor ground = legend->palette().color(QPalette::Window);
    // Starts one past the last column. If nothing is drawn it stays there and the check against
    // the width fails; ink in column 0 fails the check against 0, as the text would then touch the
    // edge or be cut by it.
    int leftmost = image.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Distance(image.pixelColor(x, y), ground) > 60) {
                leftmost = std::min(leftmost, x);
            }
        }
    }
    EXPECT_GT(leftmost, 0);
    EXPECT_LT(leftmost, image.width());
    EXPECT_TRUE(legend->accessibleName().contains("brightpaw"));
}

}  // namespace
}  // namespace qm::ui::test
