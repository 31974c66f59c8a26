/*
 * Builds the curves from a few in-shapes: an out form is the mirror 1 - in(1 - t), and an in-out
 * form joins two half-size copies at t = 0.5. Bounce goes the other way, with outBounce as the
 * base. Names are matched to enum values by position, so kNames must follow the order of Ease.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // overshoot of the Back eases (about 10 %)
// About 2.59, which makes the in-curve dip by about 20 %; inOut halves the height, so InOutBack
// overshoots by the same 10 % as the others.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal curvature, each shifted to its own low point and meeting its neighbour
// at 1. For t = 0.5 the second applies: t becomes about -0.045, and the result is 0.0156 + 0.75 =
// 0.7656.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out from an in-curve: the first half eased in, the second its mirror.
template <typename In>
float inOut(float t, In in) {
    // For inQuad at t = 0.75 this is 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
float inSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float inExpo(float t) {
    // The power is still 2^-10 at t = 0, so the start is pinned to exactly 0.
    return t <= 0 ? 0 : std::exp2(10 * t - 10);
}
float inBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float inElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}
float inBounce(float t) {
    return 1 - outBounce(1 - t);
}

constexpr const char* kNames[] = {
    "Linear",       "InQuad",   "OutQuad",   "InOutQuad",   "InCubic",   "OutCubic",
    "InOutCubic",   "InSine",   "OutSine",   "InOutSine",   "InExpo",    "OutExpo",
    "InOutExpo",    "InBack",   "OutBack",   "InOutBack",   "InElastic", "OutElastic",
    "InOutElastic", "InBounce", "OutBounce", "InOutBounce",
};

}  // namespace

float ease(Ease type, float t) {
    // std::clamp would let NaN through, so it is replaced by 0 first.
    t = std::clamp(std::isnan(t) ? 0.0f : t, 0.0f, 1.0f);
    auto out = [t](float (*in)(float)) { return 1 - in(1 - t); };
    switch (type) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return inQuad(t);
        case Ease::OutQuad:
            return out(inQuad);
        case Ease::InOutQuad:
            return inOut(t, inQuad);
        case Ease::InCubic:
            return inCubic(t);
        case Ease::OutCubic:
            return out(inCubic);
        case Ease::InOutCubic:
            return inOut(t, inCubic);
        case Ease::InSine:
            return inSine(t);
        case Ease::OutSine:
            return out(inSine);
        case Ease::InOutSine:
            return inOut(t, inSine);
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return out(inExpo);
        case Ease::InOutExpo:
            return inOut(t, inExpo);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return out(inBack);
        case Ease::InOutBack:
            return inOut(t, [](float u) { return (kBackInOut + 1) * u * u * u - kBackInOut * u * u; });
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return out(inElastic);
        case Ease::InOutElastic:
            return inOut(t, [](float u) {
                if (u <= 0 || u >= 1) return u <= 0 ? 0.0f : 1.0f;
                // The wave of inElastic with a longer period, 0.45 of u instead of 0.3.
                return -std::exp2(10 * u - 10) * std::sin((10 * u - 11.125f) * (2 * kPi / 4.5f));
            });
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return inOut(t, inBounce);
    }
    // Reached only by a value outside the enum, which then eases as Linear.
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

const char* easeName(Ease type) {
    const auto i = static_cast<std::size_t>(type);
    // A negative value turns into a huge index in the cast, so this one test covers both ends.
    return i < std::size(kNames) ? kNames[i] : "Linear";
}

}  // namespace eng
