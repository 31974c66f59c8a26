#pragma once
// The player's record of one single-mode season and of its rounds, as the profile stores them.
// The rules that play them (missions, level-ups, wind) belong to the single mode.

#include <vector>

#include "engine/base/Protected.h"
#include "engine/reflect/ObjectStream.h"
#include "game/profile/MissionData.h"

namespace game {

struct SingleSeasonOrigianlData;

struct SingleRoundData {
    int roundNumber = 0;
    eng::Protected<int> bestScore = 0;
    std::vector<MissionData> missonInfo;
    eng::Protected<int> currentLevel = 0;
    eng::Protected<bool> isUnlock = false;
    eng::Protected<bool> isBonus = false;
    eng::Protected<int> clearCount = 0;
    int seasonNumber = 0;

    SingleRoundData() = default;
    // Round `number` of the season: unlocked when it is the first, a bonus round when its
    // number plus one is a multiple of 5, with three missions drawn for level 0.
    SingleRoundData(int number, const SingleSeasonOrigianlData& season);

    // Three missions of different kinds for `level`, for a round of `fullShot` shots.
    static std::vector<MissionData> GenerateMisison(int level, int fullShot);
    int GetClearMissionCount() const;
    void SetBestScore(int score);
};

struct SingleSeasonData {
    int seasonNumber = 0;
    eng::Protected<bool> isUnlock = false;
    std::vector<SingleRoundData> roundInfo;

    SingleSeasonData() = default;
    explicit SingleSeasonData(const SingleSeasonOrigianlData& season);

    // The content record of this season; null when the content has none.
    const SingleSeasonOrigianlData* GetOriginal() const;
    // Sum of the rounds' best scores.
    int GetSeasonScore() const;
};

void describe(eng::TypeBuilder<SingleRoundData>& t);
void describe(eng::TypeBuilder<SingleSeasonData>& t);

}  // namespace game
