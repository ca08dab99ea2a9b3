/*
 * Copies text byte by byte, or one whole UTF-8 sequence at a time, and writes out what could
 * disturb a terminal line. Bytes from 0x80 up are checked by SequenceLength first; ASCII goes
 * through the caller's extra characters and then the control characters.
 */
#include "core/escaped_text.h"

#include <cstdio>

namespace qm {
namespace {

void Hex(std::string& out, const char* form, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, form, value);
    out += buffer;
}

// The length of the valid UTF-8 sequence at text[at], 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned value = 0;
    // C0 and C1 could begin only overlong forms, and leads above F4 only values past U+10FFFF, so
    // the ranges leave them out.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0u) != 0x80u) {
            return 0;
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    // Catches what the lead byte lets through: E0 80 80 decodes to 0, which is overlong, and ED A0
    // 80 to 0xD800, a surrogate.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return overlong || surrogate || value > 0x10FFFF ? 0 : length;
}

}  // namespace

std::string EscapedText(std::string_view text, std::string_view alsoEscaped) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            const std::size_t length = SequenceLength(text, at);
            if (length == 0) {
                Hex(out, "\\x%02X", byte);
                // Moves on by one byte only, so a valid character after a broken sequence
                // survives: E2 82 41 becomes \xE2\x82A.
                ++at;
            } else if (length == 2 && byte == 0xC2 &&
                       static_cast<unsigned char>(text[at + 1]) < 0xA0) {
                Hex(out, "\\u%04X", static_cast<unsigned char>(text[at + 1]));
                at += 2;
            } else {
                out.append(text.substr(at, length));
                at += length;
            }
            continue;
        }
        ++at;
        // Tested before the switch, so a listed character gets a plain backslash even if it is a
        // control character. Bytes from 0x80 up never get here, so only ASCII can be listed.
        if (alsoEscaped.find(c) != std::string_view::npos) {
            out += '\\';
            out += c;
            continue;
        }
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    Hex(out, "\\x%02X", byte);
                } else {
                    out += c;
                }
        }
    }
    return out;
}

}  // namespace qm
