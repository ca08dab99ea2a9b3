#include "files/windows_1252.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(Windows1252, DecodesTheCodePageCharacters) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0x41, "A"},      {0x20, " "},      {0x80, "\u20AC"},  // euro sign
        {0x8A, "\u0160"}, {0x92, "\u2019"}, {0x9F, "\u0178"}, {0xA0, "\u00A0"}, {0xE9, "\u00E9"},
        {0xFF, "\u00FF"}, {0x81, "\u0081"}, {0x9D, "\u009D"},  // left undefined by the code page
    };
    for (const Case& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Windows1252ToUtf8(byte), c.utf8) << "byte " << int{c.byte};
    }
}

// The code page's own table for 0x80..0x9F, written out apart from the
// program's: a round trip alone cannot see two of its entries swapped.
TEST(Windows1252, TheBytesFrom80To9FAreTheCodePagesCharacters) {
    const char32_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192,
        0x201E, 0x2026, 0x2020, 0x2021,  // 80: euro ... double dagger
        0x02C6, 0x2030, 0x0160, 0x2039,
        0x0152, 0x008D, 0x017D, 0x008F,  // 88: circumflex ... Z caron
        0x0090, 0x2018, 0x2019, 0x201C,
        0x201D, 0x2022, 0x2013, 0x2014,  // 90: curly quotes, dashes
        0x02DC, 0x2122, 0x0161, 0x203A,
        0x0153, 0x009D, 0x017E, 0x0178,  // 98: tilde ... Y diaeresis
    };
    for (int k = 0; k < 32; ++k) {
        const auto byte = static_cast<char>(0x80 + k);
        const std::string utf8 = Windows1252ToUtf8(std::string(1, byte));
        std::size_t pos = 0;
        EXPECT_EQ(NextUtf8Char(utf8, pos), expected[k]) << "byte 0x" << std::hex << 0x80 + k;
        EXPECT_EQ(pos, utf8.size());
        EXPECT_EQ(Windows1252ByteOf(expected[k]), static_cast<unsigned char>(byte))
            << "byte 0x" << std::hex << 0x80 + k;
    }
}

TEST(Windows1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const auto back = Utf8ToWindows1252(Windows1252ToUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Windows1252, RefusesWhatTheCodePageCannotHold) {
    struct Case {
        const char* text;
        const char* bad;
    };
    const Case cases[] = {
        {"Kai \u65E5", "\u65E5"},      // outside the code page
        {"\U0001F600", "\U0001F600"},  // four bytes
        {"A\u0100", "\u0100"},         // just past Latin-1
        {"ab\xC3", "\xC3"},            // cut-off sequence
        {"\xC0\xAF", "\xC0"},          // overlong slash
        {"\xED\xA0\x80", "\xED"},      // a surrogate
        {"\x80", "\x80"},              // a lone continuation byte
        {"\u0085", "\u0085"},          // a C1 control the code page uses for another character
    };
    for (const Case& c : cases) {
        std::string bad;
        EXPECT_FALSE(Utf8ToWindows1252(c.text, &bad).has_value()) << c.text;
        EXPECT_EQ(bad, c.bad) << c.text;
    }
}

TEST(Windows1252, EncodesNamesWithAccentsAsSingleBytes) {
    EXPECT_EQ(Utf8ToWindows1252("Ren\u00E9e \u20AC\u0153"), std::string("Ren\xE9"
                                                                        "e \x80\x9C"));
}

TEST(Utf8Text, CountsAndCutsCharactersNotBytes) {
    const std::string text = "\u00E9t\u00E9\u20AC";  // 4 characters, 8 bytes
    EXPECT_EQ(Utf8Length(text), 4u);
    EXPECT_EQ(Utf8Prefix(text, 2), "\u00E9t");
    EXPECT_EQ(Utf8Prefix(text, 10), text);
    EXPECT_EQ(Utf8Length("a\xFF"
                         "b"),
              3u);  // an invalid byte is one character
}

}  // namespace
}  // namespace qm
