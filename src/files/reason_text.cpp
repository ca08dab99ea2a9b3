/*
 * Fits an error reason into a message by changing only its first letter and its final full stop,
 * with a stock phrase for an empty one.
 */
#include "files/reason_text.h"

#include <cctype>

namespace qm {

std::string AsSentence(std::string reason) {
    if (reason.empty()) {
        return "The reason is not known.";
    }
    // toupper is undefined for negative values, which a plain char may hold; hence the inner cast.
    reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    if (reason.back() != '.') {
        reason += '.';
    }
    return reason;
}

std::string AsClause(std::string reason) {
    if (reason.empty()) {
        return "for a reason not known";
    }
    // Keep the capital of an abbreviation such as "I/O".
    if (reason.size() < 2 || !std::isupper(static_cast<unsigned char>(reason[1]))) {
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    }
    if (reason.back() == '.') {
        reason.pop_back();
    }
    return reason;
}

}  // namespace qm
