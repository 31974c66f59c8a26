/*
 * Masks bytes in place by XOR with a table drawn once per process, so a second call with the same
 * salt restores them.
 */
#include "engine/base/Protected.h"

#include <random>

namespace eng::detail {

const std::array<std::uint8_t, 64>& protectMask() {
    static const std::array<std::uint8_t, 64> mask = [] {
        std::array<std::uint8_t, 64> m{};
        std::random_device rd;
        for (auto& b : m) {
            // Never 0, so no byte is ever stored as itself.
            b = static_cast<std::uint8_t>(1 + rd() % 255);
        }
        return m;
    }();
    return mask;
}

void protectBytes(std::uint8_t* bytes, std::size_t n, std::size_t salt) {
    const auto& m = protectMask();
    // The index wraps after 64 bytes: with salt 3, byte 60 uses m[63] and byte 61 uses m[0].
    for (std::size_t i = 0; i < n; ++i) bytes[i] ^= m[(i + salt) % m.size()];
}

}  // namespace eng::detail
