#pragma once

// Game files written out by hand, line by line, for the reader's tests.

#include <string>
#include <vector>

namespace qm::test {

// The lines joined with CR LF, each line ended.
std::string JoinCrLf(const std::vector<std::string>& lines);

// A player line: the name padded to the 54-character field, then the flag.
std::string PlayerLine(const std::string& name, bool computer);

// A full game file of `code` with every unit at (x, 1 + k % 10) for entry
// k, counts 3 and 4, side 2 to move, and the given special triples.
std::vector<std::string> FullGameLines(const std::string& code,
                                       const std::vector<std::vector<int>>& triples);

}  // namespace qm::test
