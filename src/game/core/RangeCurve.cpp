/*
 * Draws a random value between two curves at one position, and builds such a pair from JSON.
 */
#include "game/core/RangeCurve.h"

#include <nlohmann/json.hpp>

#include "engine/base/Errors.h"
#include "engine/base/Rng.h"

namespace game {

float RangeCurve::RangeEvaluate(float pos) const {
    return eng::Rng::shared().range(minRange.evaluate(pos), maxRange.evaluate(pos));
}

namespace {
eng::Curve curveField(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end()) throw eng::DataError(std::string("RangeCurve: missing field \"") + name + "\"");
    try {
        return eng::Curve::fromJson(*it);
    } catch (const eng::DataError& e) {
        // Puts the field in front, as in "RangeCurve.minRange: ..."; exceptions other than
        // DataError pass unchanged.
        throw eng::DataError(std::string("RangeCurve.") + name + ": " + e.what());
    }
}
}  // namespace

RangeCurve RangeCurve::fromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw eng::DataError("RangeCurve: expected an object with minRange and maxRange");
    // The two arguments are evaluated in unspecified order, so with both fields bad either may be
    // reported.
    return RangeCurve(curveField(j, "minRange"), curveField(j, "maxRange"));
}

}  // namespace game
