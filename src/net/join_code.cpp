/*
 * Makes the short code for joining a game and compares it with what a player typed. MakeJoinCode
 * puts a dash in the middle, so both codes need to go through NormalizedCode before CodesMatch,
 * which compares them character by character.
 */
#include "net/join_code.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstddef>

namespace qm::net {
namespace {

constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
static_assert(kAlphabet.size() == 32, "five bits per character, none favoured");
constexpr std::size_t kCodeLength = 8;

// getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes on
// from where it stopped.
bool FillRandom(unsigned char* bytes, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = getrandom(bytes + got, count - got, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string MakeJoinCode() {
    std::array<unsigned char, kCodeLength> bytes{};
    if (!FillRandom(bytes.data(), bytes.size())) {
        return "";
    }
    std::string code;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (k == kCodeLength / 2) {
            code += '-';
        }
        // 256 is a multiple of 32, so the remainder favours no character. A byte of 200 gives 200
        // % 32 = 8, which is 'A'.
        code += kAlphabet[bytes[k] % kAlphabet.size()];
    }
    bytes.fill(0);
    return code;
}

std::string NormalizedCode(std::string_view typed) {
    std::string code;
    for (const char c : typed) {
        if (c == ' ' || c == '-' || c == '\t') {
            continue;
        }
        code += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return code;
}

bool CodesMatch(std::string_view expected, std::string_view given) {
    // Every character of the expected code is looked at, whatever the
    // given one holds.
    unsigned difference = expected.size() == given.size() ? 0u : 1u;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const char g = k < given.size() ? given[k] : '\0';
        difference |= static_cast<unsigned char>(expected[k] ^ g);
    }
    // An empty expected code matches nothing, so the "" that MakeJoinCode returns on failure lets
    // no one in.
    return !expected.empty() && difference == 0;
}

}  // namespace qm::net
