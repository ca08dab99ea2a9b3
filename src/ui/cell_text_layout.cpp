/*
 * Fits a cell's text into its room by trial. FitCellText steps the pixel size down, wraps the text
 * anew at each size with WrapAtBlanks and stops at the first result that Fits accepts. Fonts come
 * in only through the measuring functions handed over, so the layout itself is plain arithmetic on
 * whole pixels.
 */
#include "ui/cell_text_layout.h"

#include <algorithm>

namespace qm::ui {

std::vector<std::string> WrapAtBlanks(std::string_view text, int width,
                                      const std::function<int(std::string_view)>& measure) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t wordStart = text.find_first_not_of(' ', i);
        if (wordStart == std::string_view::npos) {
            break;  // trailing blanks hang past the edge
        }
        const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        const std::string_view blanks = text.substr(i, wordStart - i);
        const std::string_view word = text.substr(wordStart, wordEnd - wordStart);
        // With a width of 5 and one pixel a character, "aa bb  cc" gives "aa bb" and "cc": the
        // second word brings the line to exactly 5, the third would bring it to 9.
        std::string candidate = line;
        candidate.append(blanks).append(word);
        if (line.empty() || measure(candidate) <= width) {
            line = std::move(candidate);
        } else {
            lines.push_back(line);
            line = std::string(word);
        }
        i = wordEnd;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

namespace {

// A line clear of the marks ends a pixel short of them.
constexpr int kMarkClearance = 1;

bool Fits(const std::vector<std::string>& lines, const CellTextRoom& room,
          const TextMetrics& metrics) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int top = static_cast<int>(i) * metrics.lineSpacing;
        const int bottom = top + metrics.height;
        const int width = metrics.measure(lines[i]);
        if (bottom > room.height || width > room.width) {
            return false;
        }
        if (bottom > room.markTop && width > room.markLeft - kMarkClearance) {
            return false;
        }
    }
    return true;
}

}  // namespace

CellTextFit FitCellText(std::string_view text, const CellTextRoom& room, int largest, int smallest,
                        const std::function<TextMetrics(int)>& metricsAt) {
    CellTextFit fit;
    // The min lets the loop run once even when largest is below smallest.
    for (int size = largest; size >= std::min(smallest, largest); --size) {
        const TextMetrics metrics = metricsAt(size);
        fit.pixelSize = size;
        fit.lines = WrapAtBlanks(text, room.width, metrics.measure);
        if (Fits(fit.lines, room, metrics)) {
            break;
        }
    }
    return fit;
}

}  // namespace qm::ui
