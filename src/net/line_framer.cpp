/*
 * Gathers bytes in one buffer and cuts lines from it by moving start_ forward. A caller adds a
 * chunk, then calls Next until it returns nothing, which is also when the used bytes are erased.
 */
#include "net/line_framer.h"

namespace qm::net {

void LineFramer::Add(std::string_view bytes) {
    if (overflowed_) {
        return;
    }
    buffer_.append(bytes);
    // Without a line end in reach the peer is sending more than a line.
    const std::size_t end = buffer_.find('\n', start_);
    const std::size_t pending = (end == std::string::npos ? buffer_.size() : end) - start_;
    if (pending > maxLine_) {
        overflowed_ = true;
        buffer_.clear();
        start_ = 0;
    }
}

std::optional<std::string> LineFramer::Next() {
    if (overflowed_) {
        return std::nullopt;
    }
    const std::size_t end = buffer_.find('\n', start_);
    if (end == std::string::npos) {
        buffer_.erase(0, start_);
        start_ = 0;
        // Add measures only the first waiting line. With a limit of 10, "abc\n" followed by 12
        // bytes passes there, and the 12 are caught here after abc has gone out.
        if (buffer_.size() > maxLine_) {
            overflowed_ = true;
            buffer_.clear();
        }
        return std::nullopt;
    }
    if (end - start_ > maxLine_) {
        overflowed_ = true;
        buffer_.clear();
        start_ = 0;
        return std::nullopt;
    }
    std::string line = buffer_.substr(start_, end - start_);
    start_ = end + 1;
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

}  // namespace qm::net
