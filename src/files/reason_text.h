#pragma once

#include <string>

namespace qm {

// Reasons come from several places ("Permission denied", "the file is
// read-only", whole sentences of the format); messages show them alike.
std::string AsSentence(std::string reason);  // capital first, full stop last
std::string AsClause(std::string reason);    // small first, no full stop

}  // namespace qm
