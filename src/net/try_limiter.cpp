/*
 * Keeps the times of failed tries, oldest first, and drops those that have aged out before it
 * counts them or adds another.
 */
#include "net/try_limiter.h"

namespace qm::net {

void TryLimiter::Forget(std::int64_t nowMs) {
    // A failure at 1000 stops counting at 61000.
    while (!failures_.empty() && nowMs - failures_.front() >= kWindowMs) {
        failures_.pop_front();
    }
}

bool TryLimiter::MayTry(std::int64_t nowMs) {
    Forget(nowMs);
    return failures_.size() < static_cast<std::size_t>(kTriesPerMinute);
}

void TryLimiter::Failed(std::int64_t nowMs) {
    Forget(nowMs);
    failures_.push_back(nowMs);
}

}  // namespace qm::net
