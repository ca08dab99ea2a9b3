#pragma once

#include <string>
#include <string_view>

namespace qm::net {

// A join code: eight characters from 32 that cannot be mistaken for one
// another (no 0/O, no 1/I), 40 bits from the system's random source, shown
// as two groups of four: "K7QM-4TXZ". An empty text when the system gives
// no random bytes.
std::string MakeJoinCode();

// What a person typed, the way the code is compared: capitals, without
// blanks or dashes.
std::string NormalizedCode(std::string_view typed);

// Compares two codes in time that does not depend on where they differ.
bool CodesMatch(std::string_view expected, std::string_view given);

}  // namespace qm::net
