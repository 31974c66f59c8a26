#include "engine/render/BuiltinTextures.h"

#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <numbers>

namespace eng {

namespace {

constexpr int kSize = 256;

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Value noise on a lattice of `across` by `down` cells over the image, wrapping at the edges so
// the texture tiles without seams; fewer cells one way stretch the grain that way.
float latticeNoise(float u, float v, int across, int down, std::uint32_t seed) {
    const float x = u * static_cast<float>(across);
    const float y = v * static_cast<float>(down);
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    auto at = [&](int i, int j) {
        const auto wi = static_cast<std::uint32_t>(((i % across) + across) % across);
        const auto wj = static_cast<std::uint32_t>(((j % down) + down) % down);
        return static_cast<float>(hash(wi, wj, seed) & 0xffffu) / 65535.0f;
    };
    auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    const float fx = smooth(x - static_cast<float>(x0));
    const float fy = smooth(y - static_cast<float>(y0));
    const float top = glm::mix(at(x0, y0), at(x0 + 1, y0), fx);
    const float bottom = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return glm::mix(top, bottom, fy);
}

// Octaves of noise from `period` cells up, each twice as fine and half as strong; 0 to 1.
float fractal(float u, float v, int period, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * latticeNoise(u, v, period << o, period << o, seed + static_cast<std::uint32_t>(o));
        weight += amplitude;
        amplitude *= 0.5f;
    }
    return sum / weight;
}

template <typename F>
Image paint(int size, F&& colourAt) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            image.setPixel(x, y, colourAt(u, v));
        }
    return image;
}

Image checker() {
    return paint(64, [](float u, float v) {
        const bool light = (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2 == 0;
        return light ? glm::vec4(1, 1, 1, 1) : glm::vec4(0.72f, 0.72f, 0.72f, 1);
    });
}

Image grass() {
    return paint(kSize, [](float u, float v) {
        const float patches = fractal(u, v, 4, 4, 11);
        // Blades: noise much finer across than along, so it reads as short upright strokes.
        const float blades = latticeNoise(u, v, 96, 24, 23);
        const float shade = 0.68f + 0.22f * patches + 0.16f * (blades - 0.5f);
        const float dry = glm::smoothstep(0.62f, 0.8f, fractal(u, v, 2, 3, 41)) * 0.12f;
        return glm::vec4(shade * (0.88f + dry), shade, shade * (0.78f - dry), 1);
    });
}

Image wood() {
    constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
    return paint(kSize, [&](float u, float v) {
        // Grain runs along u; the rings wobble with noise that tiles with the image.
        const float warp = fractal(u, v, 3, 3, 7) * 2.5f;
        const float rings = 0.5f + 0.5f * std::sin(kTwoPi * (v * 12 + warp));
        const float fibres = latticeNoise(u, v, 16, 128, 3);
        const float shade = 0.7f + 0.18f * rings + 0.12f * fibres;
        return glm::vec4(shade, shade * 0.86f, shade * 0.7f, 1);
    });
}

Image straw() {
    return paint(kSize, [](float u, float v) {
        const float stalks = latticeNoise(u, v, 32, 160, 17);
        const float clumps = fractal(u, v, 4, 3, 29);
        const float shade = 0.72f + 0.2f * stalks + 0.1f * clumps;
        return glm::vec4(shade, shade * 0.93f, shade * 0.7f, 1);
    });
}

// White, opaque in the middle and fading out to the edge: a soft round spot (blob shadows, glows).
Image blob() {
    return paint(64, [](float u, float v) {
        const float r = 2 * std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f));
        const float a = 1 - glm::smoothstep(0.25f, 1.0f, r);
        return glm::vec4(1, 1, 1, a);
    });
}

Image noise() {
    return paint(kSize, [](float u, float v) {
        const float n = 0.6f + 0.4f * fractal(u, v, 4, 5, 3);
        return glm::vec4(n, n, n, 1);
    });
}

}  // namespace

std::vector<std::string_view> builtinTextureNames() {
    return {"white", "checker", "grass", "wood", "straw", "noise", "blob"};
}

std::optional<Image> makeBuiltinTexture(std::string_view name) {
    if (name == "white") return Image(4, 4, {1, 1, 1, 1});
    if (name == "checker") return checker();
    if (name == "grass") return grass();
    if (name == "wood") return wood();
    if (name == "straw") return straw();
    if (name == "noise") return noise();
    if (name == "blob") return blob();
    return std::nullopt;
}

}  // namespace eng
