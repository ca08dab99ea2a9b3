/*
 * Supplies random numbers, taking queued values first and the engine's only when the queue is
 * empty.
 */
#include "core/ports/queued_random.h"

#include <chrono>

namespace qm {

double QueuedRandom::Next() {
    // A queued value leaves the engine untouched, so its sequence resumes where it stopped.
    if (!queued_.empty()) {
        const double r = queued_.front();
        queued_.pop_front();
        return r;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

void QueuedRandom::SeedFromClock() {
    // Restarts the same sequence on each call.
    if (fixedSeed_) {
        engine_.seed(seed_);
        return;
    }
    engine_.seed(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void QueuedRandom::FixSeed(std::uint64_t seed) {
    fixedSeed_ = true;
    seed_ = seed;
    engine_.seed(seed);
}

}  // namespace qm
