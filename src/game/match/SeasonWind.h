#pragma once
// The wind of one shot in a round of a season: drawn between the season's two wind curves at
// the round number, cut to one decimal and blowing to a random side.

#include "game/core/RangeCurve.h"

namespace game {

struct SingleSeasonData;
struct DualSeasonData;
struct HuntingSeasonData;

float WindFromCurve(const RangeCurve& windCurve, int roundNum);

// 0 for a season the content does not hold.
float GetWindStrength(const SingleSeasonData& season, int roundNum);
float GetWindStrength(const DualSeasonData& season, int roundNum);
float GetWindStrength(const HuntingSeasonData& season, int roundNum);

}  // namespace game
