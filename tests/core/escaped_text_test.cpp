/*
 * Checks that EscapedText writes control characters and malformed UTF-8 as visible escapes and
 * lets other text through, with an optional second argument that names further characters to put a
 * backslash before.
 */
#include "core/escaped_text.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(EscapedText, WritesOutWhatCouldActOnATerminal) {
    struct Case {
        std::string text, plain, quoted;
    };
    // U+009B is well-formed UTF-8 and is shown as one code point, while stray, cut-off or overlong
    // sequences are shown byte by byte. U+00A0, the first code point after the C1 controls, passes
    // unchanged.
    const Case cases[] = {
        {"plain words", "plain words", "plain words"},
        {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab", "two\\nlines\\r\\tand a tab"},
        {"\x1b[2Jcleared", "\\x1B[2Jcleared", "\\x1B[2Jcleared"},
        {std::string("nul\0bell\a", 9), "nul\\x00bell\\x07", "nul\\x00bell\\x07"},
        {"del\x7f", "del\\x7F", "del\\x7F"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 \\u009B31m", "c1 \\u009B31m"},
        {"nbsp \xc2\xa0 stays", "nbsp \xc2\xa0 stays", "nbsp \xc2\xa0 stays"},
        {"\xc3\xa9t\xc3\xa9 \xe2\x80\x9cquoted\xe2\x80\x9d \xf0\x9f\x90\xbe",
         "\xc3\xa9t\xc3\xa9 \xe2\x80\x9cquoted\xe2\x80\x9d \xf0\x9f\x90\xbe",
         "\xc3\xa9t\xc3\xa9 \xe2\x80\x9cquoted\xe2\x80\x9d \xf0\x9f\x90\xbe"},
        {"bad \xff byte, cut \xe2\x80", "bad \\xFF byte, cut \\xE2\\x80",
         "bad \\xFF byte, cut \\xE2\\x80"},
        {"overlong \xc0\xaf", "overlong \\xC0\\xAF", "overlong \\xC0\\xAF"},
        {"a \\ and a \"", "a \\ and a \"", "a \\\\ and a \\\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapedText(c.text), c.plain) << c.plain;
        EXPECT_EQ(EscapedText(c.text, "\\\""), c.quoted) << c.quoted;
    }
}

}  // namespace
}  // namespace qm
