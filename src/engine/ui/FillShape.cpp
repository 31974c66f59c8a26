/*
 * Turns a fill amount into convex quads covering that part of a rect. fillShape brings amount and
 * origin into range first, and both bar and radial rely on that. A bar is one quad cut along an
 * axis, while a radial sweep is built quadrant by quadrant, with one quad for each quadrant it
 * reaches. An amount of 0 gives no quads.
 */
#include "engine/ui/FillShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>

namespace eng {

namespace {

// % keeps the sign of the dividend, hence the second step: origin -1 of 4 sides gives -1, then 3.
int wrapOrigin(int origin, int sides) {
    return ((origin % sides) + sides) % sides;
}

std::vector<FillQuad> bar(glm::vec2 lo, glm::vec2 size, int axis, bool fromFar, float amount) {
    if (amount <= 0) return {};
    glm::vec2 a = lo, b = lo + size;
    const float length = size[axis] * amount;
    if (fromFar)
        a[axis] = b[axis] - length;
    else
        b[axis] = a[axis] + length;
    return {FillQuad{a, glm::vec2(b.x, a.y), b, glm::vec2(a.x, b.y)}};
}

// The direction at `degrees` from the start direction, turning clockwise or not (y up).
glm::vec2 turn(glm::vec2 start, float degrees, bool clockwise) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f * (clockwise ? -1.0f : 1.0f);
    const float c = std::cos(r), s = std::sin(r);
    return {start.x * c - start.y * s, start.x * s + start.y * c};
}

std::vector<FillQuad> radial(glm::vec2 lo, glm::vec2 size, int origin, bool clockwise, float amount) {
    static const glm::vec2 kStarts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const glm::vec2 half = size / 2.0f;
    const glm::vec2 centre = lo + half;
    const float swept = amount * 360.0f;
    auto reach = [&](glm::vec2 axis) { return std::abs(axis.x) * half.x + std::abs(axis.y) * half.y; };
    std::vector<FillQuad> out;
    for (int k = 0; k < 4; ++k) {
        // At amount 0.3 the sweep is 108 degrees: the first quadrant takes 90, the second 18, and
        // the third comes out negative and ends the loop.
        const float local = std::min(swept - 90.0f * static_cast<float>(k), 90.0f);
        if (local <= 0) break;
        // Whole axis directions, so a quadrant runs from one side's middle to the next's.
        const glm::vec2 u = glm::round(turn(kStarts[origin], 90.0f * static_cast<float>(k), clockwise));
        const glm::vec2 w = glm::round(turn(kStarts[origin], 90.0f * static_cast<float>(k + 1), clockwise));
        const float eu = reach(u), ew = reach(w);
        const glm::vec2 start = centre + u * eu;
        const glm::vec2 corner = start + w * ew;
        const float f = local * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(f), s = std::sin(f);
        // The ray from the centre stops at the nearer of the two edges. A cosine or sine near zero
        // means it runs parallel to that edge, so that division is left out.
        float along = std::numeric_limits<float>::max();
        if (c > 1e-6f) along = std::min(along, eu / c);
        if (s > 1e-6f) along = std::min(along, ew / s);
        const glm::vec2 end = centre + (u * c + w * s) * along;
        const float cornerAngle = std::atan2(ew, eu);
        // Once the ray passes the corner, the quad must include it; in a square that is from 45
        // degrees on.
        if (f >= cornerAngle)
            out.push_back({centre, start, corner, end});
        else
            out.push_back({centre, start, end, end});
    }
    return out;
}

}  // namespace

std::vector<FillQuad> fillShape(glm::vec2 min, glm::vec2 size, FillMethod method, int origin, bool clockwise,
                                float amount) {
    // clamp would let NaN through, as comparisons with NaN are false.
    amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    switch (method) {
        case FillMethod::Horizontal:
            return bar(min, size, 0, wrapOrigin(origin, 2) == 1, amount);
        case FillMethod::Vertical:
            return bar(min, size, 1, wrapOrigin(origin, 2) == 1, amount);
        case FillMethod::Radial360:
            return radial(min, size, wrapOrigin(origin, 4), clockwise, amount);
    }
    return {};
}

}  // namespace eng
