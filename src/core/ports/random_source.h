#pragma once

#include <cstdint>

namespace qm {

// Uniform numbers r in [0, 1).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
    virtual void SeedFromClock() = 0;
};

// Die face Int(r * 5) + 1 and first side Int(r * 2) + 1.
int DieFace(RandomSource& random);
std::uint8_t RandomSide(RandomSource& random);

}  // namespace qm
