/*
 * Wraps text greedily, adding words to a line while the measured result still fits. Blanks between
 * words on one line are kept as written, as are those before the first word.
 */
#include "ui/cell_text_layout.h"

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
        std::string candidate = line;
        candidate.append(blanks).append(word);
        // With one unit per character and width 5, "AA BB CC" gives "AA BB" and "CC". The first
        // word is taken unmeasured, so no empty line is produced.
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

}  // namespace qm::ui
