#pragma once

namespace qm {

// True when the Windows-1252 code page has a byte for this Unicode code
// point, so that a game file can store it.
bool IsWindows1252Character(char32_t codePoint);

}  // namespace qm
