/*
 * Checks the text that ListNames appends for the twelve titles, plain and quoted, with the blank
 * it leaves at the end.
 */
#include "launcher/list_names.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(ListNames, UnquotedIsProseWithATrailingBlank) {
    std::string text;
    ListNames(false, text);
    EXPECT_EQ(text,
              "Ashen Lantern, Beacon Of Tides, Cinderfen, Dawn Of Spears, Elder Thornwood, "
              "Fenlight, Gorsehold, Hollow Exile, Isle Of Jewels, Juniper Crag, Kestrel Night, "
              "and Lark Unbound ");
}

TEST(ListNames, QuotedKeepsTheSeparatorsOutsideTheQuotes) {
    std::string text = "Scenarios: ";
    ListNames(true, text);
    // Searching backwards from position 0 can match only at the very start, so this proves the
    // earlier text stays in front.
    EXPECT_EQ(text.rfind("Scenarios: \"Ashen Lantern\", \"Beacon Of Tides\", ", 0), 0u);
    EXPECT_NE(text.find("\"Kestrel Night\", and \"Lark Unbound\" "), std::string::npos);
    EXPECT_EQ(text.back(), ' ');
}

}  // namespace
}  // namespace qm
