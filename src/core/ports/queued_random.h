#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "core/ports/random_source.h"

namespace qm {

// A uniform generator that first hands out any values queued on it, so that
// a script or a test can choose die faces and the first side.
class QueuedRandom : public RandomSource {
  public:
    explicit QueuedRandom(std::uint64_t seed = 1) : engine_(seed) {}

    double Next() override;
    // Reseeds from the clock unless a fixed seed was asked for.
    void SeedFromClock() override;

    void Queue(double r) { queued_.push_back(r); }
    void FixSeed(std::uint64_t seed);
    std::size_t QueuedCount() const { return queued_.size(); }

  private:
    std::mt19937_64 engine_;
    std::deque<double> queued_;
    bool fixedSeed_ = false;
    std::uint64_t seed_ = 1;
};

}  // namespace qm
