#pragma once

#include <cstdint>

#include "platform/Math.h"

namespace lantaro {

// The world's one source of randomness. A fixed algorithm (xoshiro128**, seeded through
// splitmix64) rather than the standard distributions, whose results differ between library
// versions: the same seed gives the same game everywhere.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // A whole number in the half-open range [min, max); min when the range is empty.
    int Range(int min, int max);
    // A fraction in the closed range [min, max].
    float Range(float min, float max);
    // A fraction in [0, 1].
    float Value();
    // A point inside the unit circle, uniformly spread.
    Vec2 InsideUnitCircle();

    std::uint32_t NextU32();

  private:
    std::uint32_t state_[4] = {};
};

}  // namespace lantaro
