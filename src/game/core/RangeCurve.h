#pragma once
// A random value between two curves: at a position, anywhere from minRange to maxRange there,
// both ends included. Used by the content tables for values that vary per shot.

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Curve.h"

namespace game {

class RangeCurve {
public:
    RangeCurve() = default;
    RangeCurve(eng::Curve min, eng::Curve max) : minRange(std::move(min)), maxRange(std::move(max)) {}

    // Draws from the shared generator, so each call gives a new value. The curves may cross:
    // the draw lies between the two values whichever is larger.
    float RangeEvaluate(float pos) const;

    // {"minRange": <curve>, "maxRange": <curve>} with curves as eng::Curve::fromJson reads them.
    // Throws eng::DataError naming the missing or bad field.
    static RangeCurve fromJson(const nlohmann::json& j);

    eng::Curve minRange;
    eng::Curve maxRange;
};

}  // namespace game
