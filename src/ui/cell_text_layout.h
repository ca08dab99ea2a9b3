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

}  // namespace qm::ui
