#include "game/core/VelaRangeValue.h"

#include <algorithm>
#include <climits>

namespace game {

float VelaRangeValue::runAt(float position) const {
    // Only called with rangeStart <= position < rangeEnd, so the span is positive. Single
    // precision, as the tuning values were authored against.
    float span = static_cast<float>(rangeEnd) - static_cast<float>(rangeStart);
    float t = std::clamp((position - static_cast<float>(rangeStart)) / span, 0.0f, 1.0f);
    return static_cast<float>(startValue) +
           (static_cast<float>(endValue) - static_cast<float>(startValue)) * t;
}

int VelaRangeValue::getCurrentValue(float position) const {
    if (position < static_cast<float>(rangeStart)) return beforeValue;
    if (position < static_cast<float>(rangeEnd)) {
        // Near the ends of int a float can round past them; hold it inside.
        float v = runAt(position);
        if (v >= 2147483648.0f) return INT_MAX;
        if (v <= -2147483648.0f) return INT_MIN;
        return static_cast<int>(v);
    }
    return afterValue;
}

float VelaRangeValue::getCurrentRatio(float position) const {
    if (position < static_cast<float>(rangeStart)) return static_cast<float>(beforeValue) / 100.0f;
    if (position < static_cast<float>(rangeEnd)) return runAt(position) / 100.0f;
    return static_cast<float>(afterValue) / 100.0f;
}

}  // namespace game
