#pragma once
// Painting small pictures in code: shapes in a unit square (x right, y down, 0 to 1) laid over
// each other with soft edges (16 samples a pixel), onto an RGBA image.

#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Image.h"

namespace game::art {

class Canvas {
public:
    explicit Canvas(int size, glm::vec4 background = {0, 0, 0, 0});

    // Paints where `inside(glm::vec2)` holds, looking only within the box from `low` to `high`.
    template <typename Inside>
    void fill(glm::vec4 color, const Inside& inside, glm::vec2 low = {0, 0}, glm::vec2 high = {1, 1});
    void circle(glm::vec2 center, float radius, glm::vec4 color);
    void ellipse(glm::vec2 center, glm::vec2 radii, glm::vec4 color);
    void ring(glm::vec2 center, float radius, float width, glm::vec4 color);
    // A stroke with round ends.
    void line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color);
    void polyline(const std::vector<glm::vec2>& points, float width, glm::vec4 color);
    void rect(glm::vec2 low, glm::vec2 high, glm::vec4 color, float corner = 0);
    void triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color);
    // A rounded rect shaded from its top colour to its bottom colour.
    void shadedRect(glm::vec2 low, glm::vec2 high, float corner, glm::vec4 top, glm::vec4 bottom);
    // Top colour to bottom colour over the rows from y0 to y1.
    void gradient(float y0, float y1, glm::vec4 top, glm::vec4 bottom);

    const eng::Image& image() const { return image_; }

private:
    static constexpr int kSamples = 4;  // a side: 16 a pixel

    void blend(int x, int y, glm::vec4 color, float coverage);
    // The pixels from `low` to `high`, within the image: x0, y0, x1, y1.
    std::array<int, 4> span(glm::vec2 low, glm::vec2 high) const;

    int size_;
    eng::Image image_;
};

template <typename Inside>
void Canvas::fill(glm::vec4 color, const Inside& inside, glm::vec2 low, glm::vec2 high) {
    const auto [x0, y0, x1, y1] = span(low, high);
    const float n = static_cast<float>(size_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // A pixel whose corners and centre agree is taken as wholly in or out; only the
            // edges are sampled finely (every shape drawn is wider than a pixel).
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const int probe = (inside(glm::vec2{fx, fy} / n) ? 1 : 0) +
                              (inside(glm::vec2{fx + 1, fy} / n) ? 1 : 0) +
                              (inside(glm::vec2{fx, fy + 1} / n) ? 1 : 0) +
                              (inside(glm::vec2{fx + 1, fy + 1} / n) ? 1 : 0) +
                              (inside(glm::vec2{fx + 0.5f, fy + 0.5f} / n) ? 1 : 0);
            if (probe == 0) continue;
            if (probe == 5) {
                blend(x, y, color, 1);
                continue;
            }
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const glm::vec2 p{(fx + (static_cast<float>(sx) + 0.5f) / kSamples) / n,
                                      (fy + (static_cast<float>(sy) + 0.5f) / kSamples) / n};
                    hits += inside(p) ? 1 : 0;
                }
            if (hits) blend(x, y, color, static_cast<float>(hits) / (kSamples * kSamples));
        }
}

}  // namespace game::art
