#pragma once
// Keyframed float curve with Hermite segments, evaluated the way an editor's animation curve is:
// each key has a time, a value and in/out tangents (slopes); between two keys the segment is the
// cubic Hermite of their values and the left key's out-tangent and the right key's in-tangent.
// An infinite tangent makes the segment a step holding the left value.
// Outside the keys the wrap mode applies: Clamp holds the end value, Loop repeats, PingPong mirrors.

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace eng {

enum class WrapMode { Clamp, Loop, PingPong };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class Curve {
public:
    Curve() = default;
    // Keys are sorted by time on construction. Throws std::invalid_argument for a key whose time
    // or value is not finite or whose tangent is NaN (an infinite tangent is a step).
    explicit Curve(std::vector<Keyframe> keys, WrapMode preWrap = WrapMode::Clamp,
                   WrapMode postWrap = WrapMode::Clamp);

    static Curve constant(float value);
    // A straight line from (t0, v0) to (t1, v1), tangents set to its slope.
    static Curve linear(float t0, float v0, float t1, float v1);

    // 0 for a curve without keys; the key's value for a curve with one key; NaN for a NaN time.
    float evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float firstKeyTime() const;  // 0 without keys
    float lastKeyTime() const;   // 0 without keys
    WrapMode preWrap() const { return preWrap_; }
    WrapMode postWrap() const { return postWrap_; }

    // JSON form: {"keys": [[time, value, inTangent, outTangent], ...], "preWrap": "clamp",
    // "postWrap": "clamp"}. A key may also be [time, value] (tangents 0) or an object
    // {"time":..,"value":..,"in":..,"out":..}. The wrap fields are optional ("clamp", "loop",
    // "pingpong"). A bare number is a constant curve. JSON has no infinity, so a step tangent is
    // written "inf" or "-inf". Throws DataError naming the bad field.
    static Curve fromJson(const nlohmann::json& j);
    nlohmann::json toJson() const;

private:
    std::vector<Keyframe> keys_;
    WrapMode preWrap_ = WrapMode::Clamp;
    WrapMode postWrap_ = WrapMode::Clamp;
};

}  // namespace eng
