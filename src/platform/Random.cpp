/*
 * Produces repeatable random numbers: a seed fills four 32-bit words, NextU32 steps them, and the
 * other draws are built on it. They share that state, so an added, dropped or reordered draw
 * shifts what later calls return for the same seed.
 */
#include "platform/Random.h"

#include <algorithm>

namespace lantaro {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) {
    // `k` must be 1 to 31, since shifting a 32-bit value by 32 is undefined.
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix64 advances `seed` through its reference, so the two calls give different values.
    // The state therefore cannot be all zero, from which the generator would yield only zeros.
    std::uint64_t a = SplitMix64(seed);
    std::uint64_t b = SplitMix64(seed);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextU32() {
    const std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    // An empty range uses up no draw.
    if (max <= min) {
        return min;
    }
    // Lemire's multiply-and-reject: unbiased for every span.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t product = static_cast<std::uint64_t>(NextU32()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    // The threshold is below `span`, so this cheap test spares most draws the division.
    if (low < span) {
        // This is 2^32 modulo `span`: for a span of 6 it is 4, so low halves 0 to 3 are drawn
        // again.
        const std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextU32()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    // The high half is the offset: for [1, 7) a draw of 0x80000001 gives the product 0x300000006,
    // so 1 + 3 = 4. Adding in 64 bits avoids overflow on wide ranges.
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reaches both ends of [0, 1].
    return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    const float t = Value();
    if (t >= 1) {
        return max;
    }
    // min + span * t can round past max: keep to the closed range it promises.
    return std::clamp(min + (max - min) * t, std::min(min, max), std::max(min, max));
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        // Braces evaluate from left to right, so x takes the first draw and y the second. Points
        // in the square's corners are thrown away, which keeps the spread even.
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
}

}  // namespace lantaro
