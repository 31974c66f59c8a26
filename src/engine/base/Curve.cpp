/*
 * Evaluates keyframed float curves and converts them to and from JSON. Curves with keys are built
 * through the constructor, which rejects unusable numbers and sorts the keys; evaluate() relies on
 * that order for its binary search. evaluate() first folds a time outside the keys back into their
 * range by the wrap mode, then blends the two keys around it. The JSON readers hand a field path
 * such as keys[2].in down with the value, so that a DataError can name the spot.
 */
#include "engine/base/Curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/base/Errors.h"

namespace eng {

namespace {

// t runs from 0 to 1, and m0 and m1 are slopes per segment, not per unit of time. At t = 0 only p0
// has weight and at t = 1 only p1, so both keys are met. Halfway the weights a to d are 0.5,
// 0.125, -0.125 and 0.5.
float hermite(float t, float p0, float m0, float m1, float p1) {
    float t2 = t * t;
    float t3 = t2 * t;
    float a = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float b = t3 - 2.0f * t2 + t;
    float c = t3 - t2;
    float d = -2.0f * t3 + 3.0f * t2;
    return a * p0 + b * m0 + c * m1 + d * p1;
}

// Position inside [0, length) of x repeated with period length.
double repeat(double x, double length) {
    // floor brings negatives into range too: x = -0.25 with length 1 gives 0.75. The clamp catches
    // rounding that lands just outside.
    return std::clamp(x - std::floor(x / length) * length, 0.0, length);
}

// Folds a period of twice the length: with length 1, 1.5 gives 0.5, and -0.25 first becomes 1.75,
// then 0.25.
double pingPong(double x, double length) {
    double r = repeat(x, length * 2.0);
    return length - std::abs(r - length);
}

const char* wrapName(WrapMode m) {
    switch (m) {
        case WrapMode::Loop:
            return "loop";
        case WrapMode::PingPong:
            return "pingpong";
        case WrapMode::Clamp:
            break;
    }
    return "clamp";
}

WrapMode wrapFromJson(const nlohmann::json& j, const char* field) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "clamp") return WrapMode::Clamp;
        if (s == "loop") return WrapMode::Loop;
        if (s == "pingpong") return WrapMode::PingPong;
    }
    throw DataError(std::string(field) + ": expected \"clamp\", \"loop\" or \"pingpong\"");
}

// A float from JSON; tangents may also be "inf" or "-inf" (JSON has no infinity) to mark a step.
float floatFromJson(const nlohmann::json& j, const std::string& field, bool tangent) {
    if (tangent && j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
    }
    if (!j.is_number()) {
        throw DataError(field +
                        (tangent ? ": expected a number, \"inf\" or \"-inf\"" : ": expected a number"));
    }
    double d = j.get<double>();
    // Checked before the cast, because converting a double beyond float's range is undefined.
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) {
        throw DataError(field + ": out of range");
    }
    return static_cast<float>(d);
}

// Written through the float's shortest text, so 0.1f is stored as 0.1 and reads back as 0.1f.
nlohmann::json floatToJson(float f) {
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    char buf[32];
    // A plain cast to double would store 0.1f as 0.10000000149011612; the text "0.1" parsed as a
    // double drops the extra digits.
    auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    double d = 0.0;
    std::from_chars(buf, end, d);
    return d;
}

Keyframe keyFromJson(const nlohmann::json& j, const std::string& field) {
    Keyframe k;
    if (j.is_array()) {
        if (j.size() != 2 && j.size() != 4) throw DataError(field + ": expected [time, value, in, out]");
        k.time = floatFromJson(j[0], field + "[0]", false);
        k.value = floatFromJson(j[1], field + "[1]", false);
        // With two entries the tangents keep their default of 0, so the curve is flat at that key.
        if (j.size() == 4) {
            k.inTangent = floatFromJson(j[2], field + "[2]", true);
            k.outTangent = floatFromJson(j[3], field + "[3]", true);
        }
        return k;
    }
    if (!j.is_object()) throw DataError(field + ": expected [time, value, in, out]");
    for (const auto& [name, value] : j.items()) {
        if (name == "time") {
            k.time = floatFromJson(value, field + ".time", false);
        } else if (name == "value") {
            k.value = floatFromJson(value, field + ".value", false);
        } else if (name == "in") {
            k.inTangent = floatFromJson(value, field + ".in", true);
        } else if (name == "out") {
            k.outTangent = floatFromJson(value, field + ".out", true);
        } else {
            throw DataError(field + "." + name + ": unknown field");
        }
    }
    if (!j.contains("time")) throw DataError(field + ".time: missing");
    if (!j.contains("value")) throw DataError(field + ".value: missing");
    return k;
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys, WrapMode preWrap, WrapMode postWrap)
    : keys_(std::move(keys)), preWrap_(preWrap), postWrap_(postWrap) {
    // Sorting needs ordered times, and a NaN value would poison every evaluation near it.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const auto& k = keys_[i];
        if (!std::isfinite(k.time) || !std::isfinite(k.value) || std::isnan(k.inTangent) ||
            std::isnan(k.outTangent)) {
            throw std::invalid_argument("Curve: key " + std::to_string(i) +
                                        " has a time or value that is not a finite number");
        }
    }
    // Stable, so keys with equal times keep their given order and form a jump; between the curve's
    // ends, evaluate() at that very time uses the last of them.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::constant(float value) {
    return Curve({Keyframe{0.0f, value, 0.0f, 0.0f}});
}

Curve Curve::linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so v0 alone is kept as a constant. Swapped ends work: (2,
    // 10) to (0, 0) has slope 5 and the constructor sorts the keys.
    if (t0 == t1) return Curve({Keyframe{t0, v0, 0.0f, 0.0f}});
    float slope = (v1 - v0) / (t1 - t0);
    return Curve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

float Curve::firstKeyTime() const {
    return keys_.empty() ? 0.0f : keys_.front().time;
}

float Curve::lastKeyTime() const {
    return keys_.empty() ? 0.0f : keys_.back().time;
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Tested before NaN, so a curve with one key gives its value whatever the time.
    if (keys_.size() == 1) return keys_.front().value;
    if (std::isnan(time)) return time;

    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    double span = static_cast<double>(last.time) - first.time;
    double t = time;
    if (time < first.time || time > last.time) {
        WrapMode mode = time < first.time ? preWrap_ : postWrap_;
        // An infinite time holds the end value, as wrapping it would yield NaN, and a zero span
        // would divide by zero.
        if (mode == WrapMode::Clamp || span <= 0.0 || !std::isfinite(time)) {
            return time < first.time ? first.value : last.value;
        }
        double offset = t - first.time;
        // With keys from 0 to 2, Loop maps 5 to 1 and PingPong maps 3 to 1. Loop maps 4 to 0 and
        // so gives the first value, while 2 is not outside the keys and gives the last.
        t = first.time + (mode == WrapMode::Loop ? repeat(offset, span) : pingPong(offset, span));
    }
    // Past these two returns t lies strictly between the ends, so upper_bound finds neither
    // begin() nor end(), and both neighbours below exist.
    if (t <= first.time) return first.value;
    if (t >= last.time) return last.value;

    // The segment whose left key is the last one at or before t.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), t,
                                  [](double v, const Keyframe& k) { return v < k.time; });
    const Keyframe& rhs = *right;
    const Keyframe& lhs = *(right - 1);
    float dx = rhs.time - lhs.time;
    // Turns slopes per unit of time into slopes per segment. Keys (0, 0) and (2, 10) with slope 5
    // give m0 = m1 = 10, and at t = 1 hermite returns 1.25 - 1.25 + 5 = 5, on the straight line.
    float m0 = lhs.outTangent * dx;
    float m1 = rhs.inTangent * dx;
    // An infinite tangent on either side of the segment ends here, as does a product that
    // overflows float.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return lhs.value;
    float s = static_cast<float>((t - lhs.time) / dx);
    return hermite(s, lhs.value, m0, m1, rhs.value);
}

Curve Curve::fromJson(const nlohmann::json& j) {
    if (j.is_number()) return constant(floatFromJson(j, "curve", false));
    if (!j.is_object()) throw DataError("curve: expected a number or an object with \"keys\"");

    WrapMode pre = WrapMode::Clamp;
    WrapMode post = WrapMode::Clamp;
    for (const auto& [name, value] : j.items()) {
        if (name == "preWrap") {
            pre = wrapFromJson(value, "preWrap");
        } else if (name == "postWrap") {
            post = wrapFromJson(value, "postWrap");
        } else if (name != "keys") {
            throw DataError(name + ": unknown field");
        }
    }
    auto found = j.find("keys");
    if (found == j.end()) throw DataError("keys: missing");
    // An empty array passes and gives a curve that evaluates to 0.
    if (!found->is_array()) throw DataError("keys: expected an array");

    std::vector<Keyframe> keys;
    keys.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        keys.push_back(keyFromJson((*found)[i], "keys[" + std::to_string(i) + "]"));
    }
    // The readers above have already refused the numbers the constructor rejects, so bad data
    // surfaces as DataError, not std::invalid_argument.
    return Curve(std::move(keys), pre, post);
}

nlohmann::json Curve::toJson() const {
    auto keys = nlohmann::json::array();
    for (const auto& k : keys_) {
        // Writes the four-entry form even for keys that were read in a shorter one.
        keys.push_back(
            {floatToJson(k.time), floatToJson(k.value), floatToJson(k.inTangent), floatToJson(k.outTangent)});
    }
    return {{"keys", std::move(keys)}, {"preWrap", wrapName(preWrap_)}, {"postWrap", wrapName(postWrap_)}};
}

}  // namespace eng
