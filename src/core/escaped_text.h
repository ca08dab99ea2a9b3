#pragma once

#include <string>
#include <string_view>

namespace qm {

// `text` made safe for one line of a terminal: a line break as \n, a
// carriage return as \r, a tab as \t, every other control character (C0
// and DEL as \xHH, C1 as \u00HH) and every byte that is no part of valid
// UTF-8 (as \xHH) written out, so that nothing in it can break the line,
// move the cursor or start a terminal sequence. Each character of
// `alsoEscaped` gets a backslash before it (a quoting text passes the
// backslash and its quote).
std::string EscapedText(std::string_view text, std::string_view alsoEscaped = "");

}  // namespace qm
