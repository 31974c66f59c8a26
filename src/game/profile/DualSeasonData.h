#pragma once
// The player's record of one duel season and of its rounds, as the profile stores them. The
// duel rules (sets, the rival, level-ups) belong to the duel mode.

#include <string>
#include <vector>

#include "engine/base/Protected.h"
#include "engine/reflect/ObjectStream.h"

namespace game {

struct DualSeasonOrigianlData;

struct DualRoundData {
    int roundNumber = 0;
    eng::Protected<int> bestScore = 0;
    eng::Protected<int> winNumber = 0;  // matches won since the last level-up
    std::string rivalID;                // stays empty: the season's content names each round's rival
    eng::Protected<int> currentLevel = 0;
    eng::Protected<bool> isUnlocked = false;

    DualRoundData() = default;
    explicit DualRoundData(int number) : roundNumber(number), isUnlocked(number == 0) {}

    void SetBestScore(int score);
};

struct DualSeasonData {
    int seasonNumber = 0;
    eng::Protected<bool> isUnlock = false;
    std::vector<DualRoundData> roundInfo;

    DualSeasonData() = default;
    explicit DualSeasonData(const DualSeasonOrigianlData& season);

    const DualSeasonOrigianlData* GetOriginal() const;
    int GetSeasonScore() const;
};

void describe(eng::TypeBuilder<DualRoundData>& t);
void describe(eng::TypeBuilder<DualSeasonData>& t);

}  // namespace game
