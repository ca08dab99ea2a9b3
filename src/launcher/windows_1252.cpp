#include "launcher/windows_1252.h"

#include <algorithm>
#include <array>

namespace qm {
namespace {

// The characters that bytes 0x80..0x9F stand for; the five bytes the code
// page leaves undefined have none.
constexpr std::array<char32_t, 27> kUpperControlsBlock = {
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178,
};

}  // namespace

bool IsWindows1252Character(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return true;
    }
    return std::find(kUpperControlsBlock.begin(), kUpperControlsBlock.end(), codePoint) !=
           kUpperControlsBlock.end();
}

}  // namespace qm
