#pragma once
// The tuning record: score multipliers and duel wins per level, prices of the offers, the
// rival's accuracy, target sizes and camera view by distance, the moving-target tunings of the
// friend and elite modes, per-language font settings and the attendance rewards.

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Protected.h"
#include "game/content/SeasonStats.h"
#include "game/core/RangeCurve.h"
#include "game/profile/VelaCost.h"

namespace game {

class RecordReader;

// Font settings of one language.
struct LocalData {
    std::string localCode;         // a language code of the localization sheet
    std::string font;              // font asset name
    float defaultFontScale = 0;    // factor on a label's authored size; 0 or less: not set
    float defaultLineSpacing = 0;  // 0 or less: not set
};

struct AppData {
    static constexpr int kLevelCount = 10;  // round levels 0 to 9
    static constexpr int kMinAttendanceDays = 7;

    std::vector<eng::Protected<float>> scoreBonusByLevel;  // final-score multiplier by level
    std::vector<eng::Protected<int>> reqWinPerLevel;       // duel wins to rise from a level
    eng::Protected<float> dcRate = 0;                      // sale discount; set at start-up
    VelaCost arrowRefillCost;
    VelaCost scoreAddBonusCost;
    VelaCost zoomScopeCost;
    VelaCost bigTargetBonusCost;
    RangeCurve rivalTierToDist;  // rival's landing distance in radii by tier 0 to 1
    eng::Curve targetScalePerDist;
    eng::Curve camFOVPerTargetDist;
    eng::Curve huntingMissionCountRatioPerLevel;
    TargetMoveStat friendTargetMoveStat;
    TargetMoveStat eliteTargetMoveStat;
    eng::Curve eliteTargetScalePerShotCount;
    VelaCost eliteContinueCost;
    std::vector<LocalData> localData;
    std::vector<VelaCost> attRewardList;  // reward of attendance day index 0, 1, 2 ...

    // The first localData row of exactly this code; null when there is none.
    const LocalData* GetLocalData(const std::string& localCode) const;

    static AppData fromJson(RecordReader& r);
};

}  // namespace game
