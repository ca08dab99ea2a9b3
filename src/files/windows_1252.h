#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Game files are single-byte Windows-1252 text so that they travel to and
// from Windows machines with names intact; the engine itself holds UTF-8.

// Every byte decodes. The five bytes the code page leaves undefined map to
// the C1 controls of the same value, as Windows does, so a round trip keeps
// any file's bytes.
std::string Windows1252ToUtf8(std::string_view bytes);

// The code page byte of one Unicode character, or nullopt when the code page
// has none.
std::optional<unsigned char> Windows1252ByteOf(char32_t c);

// One of the code page's own characters: it has a byte, and it is not one of
// the C1 controls that only stand in for the five undefined bytes.
bool IsWindows1252Character(char32_t c);

// nullopt when the text holds a character the code page cannot hold (or is
// not valid UTF-8); `bad` then receives the first such character as UTF-8.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8, std::string* bad = nullptr);

// UTF-8 decoding one character at a time; a byte that starts no valid
// sequence comes back as kInvalidChar and one byte is consumed.
constexpr char32_t kInvalidChar = 0xFFFFFFFF;
char32_t NextUtf8Char(std::string_view text, std::size_t& pos);

// Number of characters (code points; an invalid byte counts as one).
std::size_t Utf8Length(std::string_view text);
// The first `count` characters.
std::string Utf8Prefix(std::string_view text, std::size_t count);

}  // namespace qm
