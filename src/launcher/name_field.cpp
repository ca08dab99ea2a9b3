#include "launcher/name_field.h"

#include "launcher/windows_1252.h"

namespace qm {
namespace {

struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 1;  // bytes taken, also for a malformed sequence
    bool valid = false;
};

Decoded DecodeOne(std::string_view s, std::size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return {};
    }
    if (at + length > s.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = cp < kShortest[length];
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF) {
        return {};
    }
    return {cp, length, true};
}

// A line break or tab would break the one-line name of a game file.
bool IsControl(char32_t cp) {
    return cp < 0x20 || cp == 0x7F;
}

}  // namespace

std::string AcceptNameText(std::string_view proposed) {
    std::string kept;
    int characters = 0;
    std::size_t at = 0;
    while (at < proposed.size() && characters < kNameFieldLength) {
        const Decoded d = DecodeOne(proposed, at);
        if (d.valid && !IsControl(d.codePoint) && IsWindows1252Character(d.codePoint)) {
            kept.append(proposed.substr(at, d.length));
            ++characters;
        }
        at += d.valid ? d.length : 1;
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
