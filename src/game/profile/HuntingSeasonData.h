#pragma once
// The player's record of one hunting season and of its rounds, as the profile stores them. The
// hunting rules (the bullseye mission, level-ups) belong to the hunting mode.

#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Protected.h"
#include "engine/reflect/ObjectStream.h"

namespace game {

struct HuntingSeasonOriginalData;

struct HuntingRoundData {
    int roundNumber = 0;
    eng::Protected<int> bestScore = 0;
    eng::Protected<int> missionNumber = 0;  // bullseyes the round's mission asks for at its level
    eng::Protected<int> currentLevel = 0;
    eng::Protected<bool> isUnlock = false;
    eng::Protected<bool> isBonus = false;
    eng::Protected<int> clearCount = 0;
    eng::Protected<int> lastBullseyeCount = 0;
    int seasonNumber = 0;

    HuntingRoundData() = default;
    // Round `number` of the season, its mission set for level 0 by the tuning curve of bullseyes
    // per shot by level (AppData::huntingMissionCountRatioPerLevel).
    HuntingRoundData(int number, const HuntingSeasonOriginalData& season, const eng::Curve& missionRatio);

    // The bullseyes asked for at `level` in a round of `fullShot` shots, rounded up.
    static int GenerateMisison(const eng::Curve& missionRatio, int level, int fullShot);
    void SetBestScore(int score);
};

struct HuntingSeasonData {
    int seasonNumber = 0;
    eng::Protected<bool> isUnlock = false;
    std::vector<HuntingRoundData> roundInfo;

    HuntingSeasonData() = default;
    HuntingSeasonData(const HuntingSeasonOriginalData& season, const eng::Curve& missionRatio);

    const HuntingSeasonOriginalData* GetOriginal() const;
    int GetSeasonScore() const;
};

void describe(eng::TypeBuilder<HuntingRoundData>& t);
void describe(eng::TypeBuilder<HuntingSeasonData>& t);

}  // namespace game
