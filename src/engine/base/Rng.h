#pragma once
// Random numbers. One shared generator serves the whole game (tests seed or replace it);
// seeded generators give repeatable sequences of their own.
// Float draws include both ends; integer draws exclude the top.

#include <cstdint>
#include <random>

namespace eng {

class Rng {
public:
    explicit Rng(std::uint64_t seed = 5489u) : gen_(seed) {}

    // The generator every draw without an explicit generator uses.
    static Rng& shared();
    // Reseeds the shared generator (tests, replays).
    static void seedShared(std::uint64_t seed) { shared().seed(seed); }

    void seed(std::uint64_t s) { gen_.seed(s); }

    // A float in [0, 1], both ends included.
    float value();
    // A float in [min, max], both ends included; the bounds may come in either order.
    float range(float min, float max);
    // An int in [min, max); min when max <= min.
    int range(int min, int maxExclusive);
    // True with probability p.
    bool chance(float p) { return value() < p; }

    std::mt19937_64& engine() { return gen_; }

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
