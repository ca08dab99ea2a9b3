/*
 * Collects characters into lines and passes each to the target escaped, once its line break
 * arrives.
 */
#include "cli/escaping_stream.h"

#include "core/escaped_text.h"

namespace qm::cli {

// The base class is built before the buffer member, so it starts with none and receives it in the
// body.
EscapingStream::EscapingStream(std::ostream& target) : std::ostream(nullptr), lines_(target) {
    rdbuf(&lines_);
}

EscapingStream::~EscapingStream() {
    lines_.Finish();
}

void EscapingStream::Lines::Put(char c) {
    if (c != '\n') {
        line_ += c;
        return;
    }
    target_ << EscapedText(line_) << '\n';
    line_.clear();
}

EscapingStream::Lines::int_type EscapingStream::Lines::overflow(int_type c) {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        Put(traits_type::to_char_type(c));
    }
    return traits_type::not_eof(c);
}

std::streamsize EscapingStream::Lines::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize k = 0; k < n; ++k) {
        Put(s[k]);
    }
    return n;
}

// A flush leaves an unfinished line waiting; only Finish, called by the destructor, sends it
// without a line break.
int EscapingStream::Lines::sync() {
    target_.flush();
    return 0;
}

void EscapingStream::Lines::Finish() {
    if (!line_.empty()) {
        target_ << EscapedText(line_);
        line_.clear();
    }
    target_.flush();
}

}  // namespace qm::cli
