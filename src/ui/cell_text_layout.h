#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::ui {

// Breaks a cell's text into lines no wider than width, at blanks only, the
// way a label wraps its words. The blanks at a break are dropped; a word
// wider than a line stands alone on its line. measure gives a text's width.
std::vector<std::string> WrapAtBlanks(std::string_view text, int width,
                                      const std::function<int(std::string_view)>& measure);

// The board's text at one pixel size.
struct TextMetrics {
    int height = 0;       // of one line
    int lineSpacing = 0;  // from one line's top to the next
    std::function<int(std::string_view)> measure;
};

// Where a cell's text may go, in pixels from the text area's top left: the
// area, and the corner at its lower right that the square's marks take
// (from markLeft across and from markTop down; no marks: both past the end).
struct CellTextRoom {
    int width = 0;
    int height = 0;
    int markLeft = 0;
    int markTop = 0;
};

struct CellTextFit {
    int pixelSize = 0;
    std::vector<std::string> lines;
};

// A cell's codes at the largest pixel size, from `largest` down to
// `smallest`, at which every line stands whole inside the room and clear of
// the marks' corner; a cell too full for even the smallest size keeps it,
// and what does not fit is cut off below.
CellTextFit FitCellText(std::string_view text, const CellTextRoom& room, int largest, int smallest,
                        const std::function<TextMetrics(int)>& metricsAt);

}  // namespace qm::ui
