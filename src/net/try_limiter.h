#pragma once

#include <cstdint>
#include <deque>

namespace qm::net {

// A few wrong join codes a minute: past that, no code is even looked at
// until the oldest wrong try is a minute old. A guesser then needs years
// for a code of 40 bits.
class TryLimiter {
  public:
    static constexpr int kTriesPerMinute = 5;
    static constexpr std::int64_t kWindowMs = 60000;

    bool MayTry(std::int64_t nowMs);
    void Failed(std::int64_t nowMs);

  private:
    void Forget(std::int64_t nowMs);
    std::deque<std::int64_t> failures_;
};

}  // namespace qm::net
