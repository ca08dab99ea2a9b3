#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm::net {

// Cuts a byte stream into lines ending in "\n", none longer than the limit.
// Once a line is too long the stream is spoilt for good: nothing more comes
// out of it.
class LineFramer {
  public:
    explicit LineFramer(std::size_t maxLine) : maxLine_(maxLine) {}

    void Add(std::string_view bytes);
    // The next whole line without its "\n".
    std::optional<std::string> Next();
    bool Overflowed() const { return overflowed_; }

  private:
    std::size_t maxLine_;
    std::string buffer_;
    std::size_t start_ = 0;  // where the next line begins in buffer_
    bool overflowed_ = false;
};

}  // namespace qm::net
