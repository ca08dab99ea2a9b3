#pragma once

#include <string>

namespace qm {

// Appends the twelve scenario titles to text as prose ("A, B, ... and L "),
// each title in double quotes when quoted is true.
std::string ListNames(bool quoted, std::string text);

}  // namespace qm
