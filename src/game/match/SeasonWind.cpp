/*
 * Draws a signed wind strength for a shot: the three season overloads go through windOf, which
 * takes the curve from the season's content and hands it to WindFromCurve.
 */
#include "game/match/SeasonWind.h"

#include <cmath>

#include "engine/base/Rng.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"

namespace game {

namespace {
template <typename Season>
float windOf(const Season& season, int roundNum) {
    const auto* content = season.GetOriginal();
    // A season without content returns here, before any side is drawn.
    return content ? WindFromCurve(content->windCurve, roundNum) : 0.0f;
}
}  // namespace

float WindFromCurve(const RangeCurve& windCurve, int roundNum) {
    float w = windCurve.RangeEvaluate(static_cast<float>(roundNum));
    // Truncation goes toward zero, so 2.37 becomes 2.3 and -2.37 becomes -2.3.
    float oneDecimal = std::trunc(10.0f * w) / 10.0f;
    // A curve value that is NaN or infinite becomes no wind.
    if (!std::isfinite(oneDecimal)) oneDecimal = 0.0f;
    bool otherSide = eng::Rng::shared().range(0, 2) == 1;
    return otherSide ? -oneDecimal : oneDecimal;
}

float GetWindStrength(const SingleSeasonData& season, int roundNum) {
    return windOf(season, roundNum);
}
float GetWindStrength(const DualSeasonData& season, int roundNum) {
    return windOf(season, roundNum);
}
float GetWindStrength(const HuntingSeasonData& season, int roundNum) {
    return windOf(season, roundNum);
}

}  // namespace game
