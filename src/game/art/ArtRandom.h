#pragma once
// The stand-in art's own numbers: a small generator seeded from text, so every stand-in is the
// same on every run and machine (the standard distributions may differ between libraries).

#include <cstdint>
#include <string_view>

namespace game::art {

class ArtRandom {
public:
    explicit ArtRandom(std::string_view seed, std::uint64_t salt = 0) {
        std::uint64_t h = 1469598103934665603ull ^ salt;
        for (char c : seed)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        state_ = h;
    }
    // 0 (included) to 1 (excluded).
    float next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    }
    float between(float low, float high) { return low + (high - low) * next(); }

private:
    std::uint64_t state_;
};

}  // namespace game::art
