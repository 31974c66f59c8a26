/*
 * Draws from a 64-bit Mersenne Twister held by each object without a lock, so threads must not
 * draw from the same generator at once.
 */
#include "engine/base/Rng.h"

namespace eng {

Rng& Rng::shared() {
    static Rng rng{std::random_device{}()};
    return rng;
}

float Rng::value() {
    // 2^24 + 1 equally likely steps, so 0 and 1 are both reachable exactly.
    constexpr std::uint64_t steps = 1u << 24;
    // Both bounds are inclusive here, and a float holds 2^24 exactly.
    std::uniform_int_distribution<std::uint64_t> d(0, steps);
    return static_cast<float>(d(gen_)) / static_cast<float>(steps);
}

float Rng::range(float min, float max) { return min + (max - min) * value(); }

int Rng::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The upper bound is inclusive, hence the -1: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(gen_);
}

}  // namespace eng
