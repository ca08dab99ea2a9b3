#pragma once

#include <string>

namespace qm {

// Appends the twelve scenario titles to text as prose: "A, B, ... K, and L "
// (a trailing blank). Quoted puts each title, not the separators, in
// double quotes.
void ListNames(bool quoted, std::string& text);

}  // namespace qm
