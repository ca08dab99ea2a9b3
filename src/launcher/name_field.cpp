/*
 * Filters text for the name field and keeps the wizard's button in step with it: text put in
 * through SetNameText goes to the change handler at once, so clearing the field also disables
 * cmdNew.
 */
#include "launcher/name_field.h"

#include "files/windows_1252.h"

namespace qm {
namespace {

// A line break or tab would break the one-line name of a game file.
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

}  // namespace

// The limit counts kept characters, not bytes, so 54 letters "é" pass as 108 bytes. Dropped
// characters use up none of it.
std::string AcceptNameText(std::string_view proposed) {
    std::string kept;
    int characters = 0;
    std::size_t pos = 0;
    while (pos < proposed.size() && characters < kNameFieldLength) {
        const std::size_t start = pos;
        const char32_t c = NextUtf8Char(proposed, pos);
        if (c != kInvalidChar && !IsControl(c) && IsWindows1252Character(c)) {
            kept.append(proposed.substr(start, pos - start));
            ++characters;
        }
    }
    return kept;
}

void SetNameText(Launcher& l, const std::string& text) {
    l.v.txtNewFilePath.caption = text;
    txtNewFilePath_Change(l);
}

void txtNewFilePath_Change(Launcher& l) {
    const std::string& text = l.v.txtNewFilePath.caption;
    l.v.cmdNew.enabled = text.find_first_not_of(' ') != std::string::npos;
}

}  // namespace qm
