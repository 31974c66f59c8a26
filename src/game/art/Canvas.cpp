/*
 * Rasterises simple shapes onto a square RGBA image. Each shape supplies an inside test and a
 * bounding box to fill, which turns the box into pixels with span, measures how much of each pixel
 * is covered and hands that to blend; gradient skips the test and blends whole rows. Shapes are
 * composited as they are called, so later ones lie over earlier ones. A bounding box that is too
 * small cuts its shape off.
 */
#include "game/art/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace game::art {

namespace {

float cross2(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool insideRoundedRect(glm::vec2 p, glm::vec2 low, glm::vec2 high, float corner) {
    // q is the nearest point of the rectangle shrunk by the corner radius, so only points near a
    // corner are measured against a round edge. With a unit square and corner 0.1, the point
    // (0.02, 0.02) gets q = (0.1, 0.1) at distance 0.113 and is outside. The corner may be at most
    // half the shorter side, or the clamp bounds cross.
    const glm::vec2 q = glm::clamp(p, low + corner, high - corner);
    return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y &&
           glm::length(p - q) <= corner + 1e-6f;
}

}  // namespace

Canvas::Canvas(int size, glm::vec4 background) : size_(size), image_(size, size, background) {}

void Canvas::blend(int x, int y, glm::vec4 color, float coverage) {
    // Source-over compositing with colours stored unmultiplied, hence the division by the
    // resulting alpha. Opaque white at coverage 0.5 on a clear pixel gives out = 0.5 and mixed =
    // 1, so the pixel stays pure white with alpha 128 and takes no dark fringe. x and y are not
    // checked here; callers pass clamped ones.
    const float a = color.a * coverage;
    if (a <= 0) return;
    std::uint8_t* px =
        image_.pixels().data() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x)) * 4;
    const float underA = static_cast<float>(px[3]) / 255;
    const float out = a + underA * (1 - a);
    if (out <= 0) return;
    for (int c = 0; c < 3; ++c) {
        const float under = static_cast<float>(px[c]) / 255;
        const float mixed = (color[c] * a + under * underA * (1 - a)) / out;
        px[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255));
    }
    px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.0f, 1.0f) * 255));
}

std::array<int, 4> Canvas::span(glm::vec2 low, glm::vec2 high) const {
    const float n = static_cast<float>(size_);
    // Rounds outwards so that partly covered pixels are included; the upper ends are exclusive. At
    // size 64, 0.1 to 0.2 becomes 6 to 13, that is pixels 6 to 12. A box wholly outside the image
    // comes out empty.
    return {std::clamp(static_cast<int>(std::floor(low.x * n)), 0, size_),
            std::clamp(static_cast<int>(std::floor(low.y * n)), 0, size_),
            std::clamp(static_cast<int>(std::ceil(high.x * n)), 0, size_),
            std::clamp(static_cast<int>(std::ceil(high.y * n)), 0, size_)};
}

void Canvas::circle(glm::vec2 center, float radius, glm::vec4 color) {
    ellipse(center, {radius, radius}, color);
}

void Canvas::ellipse(glm::vec2 c, glm::vec2 r, glm::vec4 color) {
    fill(
        color,
        [&](glm::vec2 p) {
            const glm::vec2 d = (p - c) / r;
            return glm::dot(d, d) <= 1;
        },
        c - r, c + r);
}

void Canvas::ring(glm::vec2 c, float radius, float width, glm::vec4 color) {
    const float inner = radius - width / 2, outer = radius + width / 2;
    fill(
        color,
        [&](glm::vec2 p) {
            const float d = glm::length(p - c);
            return d >= inner && d <= outer;
        },
        c - outer, c + outer);
}

void Canvas::line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) {
    const float r = width / 2;
    const glm::vec2 ab = b - a;
    // Keeps the division below defined when both ends coincide; t is then 0 and the stroke becomes
    // a dot.
    const float len2 = std::max(glm::dot(ab, ab), 1e-12f);
    fill(
        color,
        [&](glm::vec2 p) {
            const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
            return glm::length(p - (a + ab * t)) <= r;
        },
        glm::min(a, b) - r, glm::max(a, b) + r);
}

void Canvas::polyline(const std::vector<glm::vec2>& points, float width, glm::vec4 color) {
    // Segment by segment: the joints are painted twice, which only shows with see-through colours.
    if (points.size() == 1) circle(points[0], width / 2, color);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        line(points[i], points[i + 1], width, color);
}

void Canvas::rect(glm::vec2 low, glm::vec2 high, glm::vec4 color, float corner) {
    fill(
        color, [&](glm::vec2 p) { return insideRoundedRect(p, low, high, corner); }, low, high);
}

void Canvas::shadedRect(glm::vec2 low, glm::vec2 high, float corner, glm::vec4 top, glm::vec4 bottom) {
    // Row by row, each row one colour, with the whole shape's edges.
    const std::array<int, 4> box = span(low, high);
    const float n = static_cast<float>(size_);
    auto inside = [&](glm::vec2 p) { return insideRoundedRect(p, low, high, corner); };
    for (int y = box[1]; y < box[3]; ++y) {
        // Shade at the row's centre, clamped because the centre of a partly covered first or last
        // row can lie outside the shape.
        const float t =
            std::clamp(((static_cast<float>(y) + 0.5f) / n - low.y) / (high.y - low.y), 0.0f, 1.0f);
        // The band lies inside the row, so rounding never paints a row twice.
        const float row = static_cast<float>(y);
        fill(top + (bottom - top) * t, inside, {low.x, (row + 0.25f) / n}, {high.x, (row + 0.75f) / n});
    }
}

void Canvas::triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color) {
    // Makes the three edge tests work for corners given in either turning direction.
    const float sign = cross2(b - a, c - a) < 0 ? -1.0f : 1.0f;
    fill(
        color,
        [&](glm::vec2 p) {
            return sign * cross2(b - a, p - a) >= 0 && sign * cross2(c - b, p - b) >= 0 &&
                   sign * cross2(a - c, p - c) >= 0;
        },
        glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
}

void Canvas::gradient(float y0, float y1, glm::vec4 top, glm::vec4 bottom) {
    const float n = static_cast<float>(size_);
    const int r0 = std::clamp(static_cast<int>(y0 * n), 0, size_);
    const int r1 = std::clamp(static_cast<int>(std::ceil(y1 * n)), 0, size_);
    for (int y = r0; y < r1; ++y) {
        // Dividing by the row count less one gives the first row exactly the top colour and the
        // last exactly the bottom one: five rows get 0, 0.25, 0.5, 0.75 and 1. A single row takes
        // the top colour.
        const float t = r1 - r0 > 1 ? static_cast<float>(y - r0) / static_cast<float>(r1 - r0 - 1) : 0;
        for (int x = 0; x < size_; ++x)
            blend(x, y, top + (bottom - top) * t, 1);
    }
}

}  // namespace game::art
