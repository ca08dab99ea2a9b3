/*
 * Checks what the launcher's name field keeps of typed text: characters that Windows-1252 holds,
 * on one line, up to 54 of them. The tests work outwards from a single code point, through
 * AcceptNameText, which filters a whole UTF-8 string, to the field of an open launcher and the
 * names its wizard hands to the writer. Lengths count characters and not bytes.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "files/windows_1252.h"
#include "launcher/name_field.h"
#include "launcher_fixture.h"

namespace qm::test {
namespace {

std::string Repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += s;
    }
    return out;
}

struct CodePointCase {
    char32_t codePoint;
    bool held;
};

void PrintTo(const CodePointCase& c, std::ostream* os) {
    *os << "U+" << std::hex << static_cast<unsigned>(c.codePoint);
}

class Windows1252 : public ::testing::TestWithParam<CodePointCase> {};

TEST_P(Windows1252, HoldsExactlyItsOwnCharacters) {
    EXPECT_EQ(IsWindows1252Character(GetParam().codePoint), GetParam().held)
        << std::hex << static_cast<unsigned>(GetParam().codePoint);
}

// The cases sit on the borders of the code page. As code points, 0x80 to 0x9F are control
// characters and are refused, although the bytes of that range mostly stand for printable
// characters such as the euro sign, which is accepted as U+20AC.
INSTANTIATE_TEST_SUITE_P(Launcher, Windows1252,
                         ::testing::Values(CodePointCase{U'A', true}, CodePointCase{U'~', true},
                                           CodePointCase{0x80, false}, CodePointCase{0x81, false},
                                           CodePointCase{0x9F, false}, CodePointCase{0xA0, true},
                                           CodePointCase{0xE9, true}, CodePointCase{0xFF, true},
                                           CodePointCase{0x100, false}, CodePointCase{0x20AC, true},
                                           CodePointCase{0x0152, true}, CodePointCase{0x0178, true},
                                           CodePointCase{0x2122, true}, CodePointCase{0x2014, true},
                                           CodePointCase{0x03A9, false},
                                           CodePointCase{0x4E2D, false},
                                           CodePointCase{0x1F600, false}));

// The last argument of the suite below turns `what` into the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct TextCase {
    const char* what;
    std::string typed;
    std::string kept;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.what;
}

class NameFieldKeeps : public ::testing::TestWithParam<TextCase> {};

TEST_P(NameFieldKeeps, WhatAGameFileCanStoreOnOneLine) {
    EXPECT_EQ(AcceptNameText(GetParam().typed), GetParam().kept);
}

// Forty times "ab" is 80 characters and is cut to 54, which is 27 pairs. Sixty accented letters of
// two bytes each are cut to 54 letters, or 108 bytes. Dropped characters don't use up the limit,
// so ten Omegas before 54 letters cost nothing. Of an escape sequence only the control character
// goes, and "[2J" stays. Some literals are split because a hex escape takes in every hex digit
// after it, so a following B must start a new literal.
INSTANTIATE_TEST_SUITE_P(
    Launcher, NameFieldKeeps,
    ::testing::Values(TextCase{"plain", "Ann", "Ann"},
                      TextCase{"blanks_stay", "  Ann  ", "  Ann  "},
                      TextCase{"fifty_four", Repeat("a", 54), Repeat("a", 54)},
                      TextCase{"fifty_fifth_refused", Repeat("a", 55), Repeat("a", 54)},
                      TextCase{"long_paste_cut", Repeat("ab", 40), Repeat("ab", 27)},
                      TextCase{"accents_count_as_one", Repeat("\xC3\xA9", 60),
                               Repeat("\xC3\xA9", 54)},
                      TextCase{"euro_and_quotes", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D",
                               "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
                      TextCase{"greek_dropped",
                               "A\xCE\xA9"
                               "B",
                               "AB"},
                      TextCase{"emoji_dropped",
                               "A\xF0\x9F\x98\x80"
                               "B",
                               "AB"},
                      TextCase{"han_dropped",
                               "\xE4\xB8\xAD"
                               "x",
                               "x"},
                      TextCase{"line_breaks_dropped", "An\r\nn\tx", "Annx"},
                      TextCase{"delete_and_escape_dropped",
                               "A\x7F"
                               "B\x1B[2J",
                               "AB[2J"},
                      TextCase{"c1_controls_dropped",
                               "A\xC2\x85"
                               "B\xC2\x9B"
                               "C",
                               "ABC"},
                      TextCase{"malformed_dropped",
                               "A\xC3"
                               "B\xFF"
                               "C\xE2\x82",
                               "ABC"},
                      TextCase{"overlong_dropped",
                               "A\xC0\xAF"
                               "B",
                               "AB"},
                      TextCase{"dropped_do_not_count", Repeat("\xCE\xA9", 10) + Repeat("a", 54),
                               Repeat("a", 54)}),
    [](const auto& info) { return std::string(info.param.what); });

using NameField = LauncherTest;

TEST_F(NameField, TypingKeepsOnlyWhatTheFieldAccepts) {
    Open();
    ASSERT_EQ(TypeNameText(l, Repeat("x", 55)), FormInput::Done);
    EXPECT_EQ(l.v.txtNewFilePath.caption, Repeat("x", 54));
    // Typing replaces the whole content. Neither Omega is accepted, so the call still reports Done
    // but leaves the field empty, which turns New off.
    ASSERT_EQ(TypeNameText(l, "\xCE\xA9\xCE\xA9"), FormInput::Done);
    EXPECT_EQ(l.v.txtNewFilePath.caption, "");
    EXPECT_FALSE(l.v.cmdNew.enabled);
}

// The first name takes 108 bytes for its 54 characters, so a limit counted in bytes anywhere on
// the way would shorten it.
TEST_F(NameField, A54CharacterPlayerNameReachesTheWriterWhole) {
    Open();
    const std::string longest = Repeat("\xC3\xA9", 54);
    // The "z" is the 55th character and is cut off by the field, before the wizard takes the name.
    WizardUpToStart("Raid", 1, longest + "z", false, Repeat("b", 54));
    PressLauncherButton(l, "cmdNew");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].name1, longest);
    EXPECT_EQ(written[0].name2, Repeat("b", 54));
}

}  // namespace
}  // namespace qm::test
