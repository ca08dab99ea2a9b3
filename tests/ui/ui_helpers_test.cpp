#include <gtest/gtest.h>

#include "ui/access_key_text.h"
#include "ui/cell_text_layout.h"
#include "ui/twips.h"

namespace qm::ui {
namespace {

TEST(Twips, FifteenToAPixelRoundedToTheNearest) {
    // The rows sit on both sides of the rounding point: 7 / 15 is 0.47 and gives 0, 8 / 15 is 0.53
    // and gives 1. Likewise 115 / 15 is 7.67 and gives 8, and -5 gives 0.
    const std::pair<int, int> cases[] = {{0, 0},   {7, 0},       {8, 1},      {15, 1},
                                         {120, 8}, {735, 49},    {975, 65},   {115, 8},
                                         {105, 7}, {12355, 824}, {8745, 583}, {-5, 0}};
    for (const auto& [twips, pixels] : cases) {
        EXPECT_EQ(TwipsToPixels(twips), pixels) << twips;
    }
}

// Neighbours overlap by one pixel, so their borders fall on one line.
TEST(Twips, NeighbouringCellsShareTheirBorderPixel) {
    // Stops one column early because each cell is compared with the next. QRect::right() is the
    // last pixel inside the rectangle, so equality with the neighbour's left means one shared
    // column, not merely touching cells.
    for (int x = 1; x < kBoardColumns; ++x) {
        const QRect a = TwipRect(CellLeft(x), CellTop(1), kCellWidth, kCellHeight);
        const QRect b = TwipRect(CellLeft(x + 1), CellTop(1), kCellWidth, kCellHeight);
        EXPECT_EQ(a.right(), b.left()) << "column " << x;
    }
    for (int y = 1; y < kBoardRows; ++y) {
        const QRect a = TwipRect(CellLeft(1), CellTop(y), kCellWidth, kCellHeight);
        const QRect b = TwipRect(CellLeft(1), CellTop(y + 1), kCellWidth, kCellHeight);
        EXPECT_EQ(a.bottom(), b.top()) << "row " << y;
    }
}

TEST(AccessKeyHtml, UnderlinesMarkedLettersAndKeepsLineBreaks) {
    // A single & underlines the next letter and && is a literal one. An & with no letter after it,
    // at the end or before a line break, vanishes. CR LF makes one break, not two, and a letter of
    // two UTF-8 bytes is underlined whole.
    const std::pair<std::string, QString> cases[] = {
        {"Done &Moving", "Done <u>M</u>oving"},
        {"Click Done &Moving", "Click Done <u>M</u>oving"},
        {"Fish && Chips", "Fish &amp; Chips"},
        {"trailing &", "trailing "},
        {"It is Otters' turn.", "It is Otters' turn."},
        {"a <b> c", "a &lt;b&gt; c"},
        {"one\r\ntwo", "one<br>two"},
        {"one\ntwo\rthree", "one<br>two<br>three"},
        {"mark&\r\nnothing", "mark<br>nothing"},
        {"&\xC3\xA9t\xC3\xA9", QString("<u>") + QChar(0xE9) + "</u>t" + QChar(0xE9)},
        {"You have 0 mobility units left.\r\nClick Done &Moving",
         "You have 0 mobility units left.<br>Click Done <u>M</u>oving"},
    };
    for (const auto& [caption, html] : cases) {
        EXPECT_EQ(AccessKeyHtml(caption), html) << caption;
    }
}

// Every character is 6 pixels wide in these cases.
std::vector<std::string> Wrap(const std::string& text, int width) {
    return WrapAtBlanks(text, width,
                        [](std::string_view s) { return 6 * static_cast<int>(s.size()); });
}

TEST(WrapAtBlanks, BreaksOnlyAtBlanksAndDropsThemThere) {
    using Lines = std::vector<std::string>;
    // At 6 pixels a character, "O    BT" is 42 wide: it stays together at width 42 but splits at
    // 40. Blanks inside a line are kept, those at a break or the end are dropped. LONGWORD needs
    // 48 and stands whole on its own line even at width 30, and empty text gives no lines at all.
    const std::tuple<std::string, int, Lines> cases[] = {
        {"", 40, {}},
        {"AD   ", 40, {"AD"}},
        {"AD   B    ", 40, {"AD   B"}},
        {"AD   B    O    BT   ", 40, {"AD   B", "O", "BT"}},
        {"AD   B    O    BT   ", 42, {"AD   B", "O    BT"}},
        {"FB1  FB2  FB3  ", 40, {"FB1", "FB2", "FB3"}},
        {"LONGWORD  X  ", 30, {"LONGWORD", "X"}},
        {"A  B  C  ", 1000, {"A  B  C"}},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(Wrap(text, width), lines) << '"' << text << "\" in " << width;
    }
}

// A font whose characters are as wide as half its pixel size and whose
// lines are as high as the size.
TextMetrics HalfWidthFont(int size) {
    return {size, size,
            [size](std::string_view s) { return size / 2 * static_cast<int>(s.size()); }};
}

// A text area of 40 x 40 pixels whose marks take the corner from (24, 25).
TEST(FitCellText, DrawsSmallerOnlyWhatWouldNotStandWholeClearOfTheMarks) {
    using Lines = std::vector<std::string>;
    const CellTextRoom room{40, 40, 24, 25};
    const CellTextRoom unmarked{40, 40, 40, 40};
    const std::tuple<std::string, CellTextRoom, int, Lines> cases[] = {
        {"AB   CD   ", room, 10, {"AB   CD"}},
        // A short last line beside the marks keeps the size.
        {"AB   CD   EF   GH   IJ", room, 10, {"AB   CD", "EF   GH", "IJ"}},
        {"AB   CD   EF   GH   IJ   KL", unmarked, 10, {"AB   CD", "EF   GH", "IJ   KL"}},
        // A line that would reach under the marks: smaller until it clears them.
        {"AB   CD   EF   GH   IJ   KL", room, 8, {"AB   CD", "EF   GH", "IJ   KL"}},
        // A line below the area: smaller, more to a line.
        {"AB   CD   EF   GH   IJ   KL   MN   OP",
         room,
         7,
         {"AB   CD   EF", "GH   IJ   KL", "MN   OP"}},
        // A word wider than the area.
        {"ABCDEFGHIJKL", unmarked, 7, {"ABCDEFGHIJKL"}},
        // Too full for the smallest size: kept at it, the rest cut off.
        {"ABCDEFGHIJKLMNOPQRSTU", unmarked, 5, {"ABCDEFGHIJKLMNOPQRSTU"}},
    };
    for (const auto& [text, area, size, lines] : cases) {
        const CellTextFit fit = FitCellText(text, area, 10, 5, HalfWidthFont);
        EXPECT_EQ(fit.pixelSize, size) << text;
        EXPECT_EQ(fit.lines, lines) << text;
    }
}

}  // namespace
}  // namespace qm::ui
