/*
 * Converts between UTF-8 and the one-byte Windows-1252 code page. One table serves both
 * directions, read by index for bytes and searched for characters. All walking over UTF-8 goes
 * through NextUtf8Char, so converting, counting and cutting agree on where a character ends and on
 * what is malformed.
 */
#include "files/windows_1252.h"

#include <array>

namespace qm {
namespace {

// Bytes 0x80..0x9F; every other byte is the character of the same number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char32_t CharOfByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        return kHighControls.at(b - 0x80u);
    }
    return b;
}

// Three bytes are enough, since no character of the code page lies above 0xFFFF. 0x20AC becomes E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        AppendUtf8(out, CharOfByte(static_cast<unsigned char>(ch)));
    }
    return out;
}

// The inverse of CharOfByte. 0x20AC gives 0x80; 0x81 stands for itself in the table and gives
// 0x81; 0x85 has no byte, because its place holds 0x2026.
std::optional<unsigned char> Windows1252ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<unsigned char>(c);
    }
    for (std::size_t k = 0; k < kHighControls.size(); ++k) {
        if (kHighControls.at(k) == c) {
            return static_cast<unsigned char>(0x80 + k);
        }
    }
    return std::nullopt;
}

// Stricter than having a byte: 0x81 can be encoded but is a control code, so it is refused here.
bool IsWindows1252Character(char32_t c) {
    const bool c1Control = c >= 0x80 && c <= 0x9F;
    return !c1Control && Windows1252ByteOf(c).has_value();
}

// `pos` must be inside the text, or at() throws. Each call moves it on, by the whole character or
// by a single byte when malformed, so loops over any input end.
char32_t NextUtf8Char(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text.at(pos));
    int extra = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07u, least = 0x10000;
    } else {
        ++pos;
        return kInvalidChar;
    }
    // The last byte needed lies at pos + extra: a three-byte lead at 0 in a text of two bytes
    // gives 2 >= 2, a cut-off character.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return kInvalidChar;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text.at(pos + static_cast<std::size_t>(k)));
        if (!IsContinuation(b)) {
            ++pos;
            return kInvalidChar;
        }
        c = (c << 6) | (b & 0x3Fu);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kInvalidChar;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return c;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view utf8, std::string* bad) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t c = NextUtf8Char(utf8, pos);
        const auto byte = c == kInvalidChar ? std::nullopt : Windows1252ByteOf(c);
        if (!byte) {
            // `bad` receives the bytes just stepped over: a whole character the code page lacks,
            // or one malformed byte.
            if (bad != nullptr) {
                *bad = std::string(utf8.substr(start, pos - start));
            }
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

// A malformed byte counts as one character.
std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        NextUtf8Char(text, pos);
    }
    return count;
}

// Cuts between characters, never inside a valid one; a shorter text comes back whole.
std::string Utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t k = 0; k < count && pos < text.size(); ++k) {
        NextUtf8Char(text, pos);
    }
    return std::string(text.substr(0, pos));
}

}  // namespace qm
