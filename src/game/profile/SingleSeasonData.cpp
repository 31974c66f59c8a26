/*
 * Builds the player's record of a season from its content record: roundSize rounds, each drawing
 * its own missions for the season's shotCount as it is constructed. Clear counts and the season
 * score are worked out from the rounds on each call, so no stored total has to follow a changed
 * round. The describe functions name the data members for the object stream.
 */
#include "game/profile/SingleSeasonData.h"

#include "engine/base/Rng.h"
#include "game/content/MissionOriginalData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/profile/ScoreSum.h"

namespace game {

// Numbers start at 0, so rounds 4, 9 and 14 are bonus rounds: (4 + 1) % 5 is 0. The missions are
// drawn for level 0, which matches the default of currentLevel.
SingleRoundData::SingleRoundData(int number, const SingleSeasonOrigianlData& season)
    : roundNumber(number),
      missonInfo(GenerateMisison(0, season.shotCount)),
      isUnlock(number == 0),
      isBonus((number + 1) % 5 == 0),
      seasonNumber(season.seasonNumber) {}

// Draws without replacement: the pool holds each index of the mission list once and loses the one
// drawn. With five kinds, pick 2 takes order 2 and leaves 0, 1, 3, 4, so a second pick of 2 takes
// order 3.
std::vector<MissionData> SingleRoundData::GenerateMisison(int level, int fullShot) {
    std::vector<int> pool;
    for (std::size_t i = 0; i < MissionOriginalData::list.size(); ++i)
        pool.push_back(static_cast<int>(i));
    std::vector<MissionData> missions;
    // With fewer than three kinds the remaining missions are empty ones.
    for (int n = 0; n < 3; ++n) {
        int pick = eng::Rng::shared().range(0, static_cast<int>(pool.size()));
        // An empty pool has nothing to index, so the pick is ignored and the mission gets order
        // -1.
        int order = pool.empty() ? -1 : pool[static_cast<std::size_t>(pick)];
        missions.emplace_back(order, level, fullShot);
        if (!pool.empty()) pool.erase(pool.begin() + pick);
    }
    return missions;
}

int SingleRoundData::GetClearMissionCount() const {
    int cleared = 0;
    for (const MissionData& m : missonInfo)
        cleared += m.isClear ? 1 : 0;
    return cleared;
}

// The best score only rises: an equal or lower score leaves it alone.
void SingleRoundData::SetBestScore(int score) {
    if (score > bestScore) bestScore = score;
}

// Only season 0 starts unlocked. Round r is built at roundInfo[r], so index and roundNumber agree.
SingleSeasonData::SingleSeasonData(const SingleSeasonOrigianlData& season)
    : seasonNumber(season.seasonNumber), isUnlock(season.seasonNumber == 0) {
    for (int r = 0; r < season.roundSize; ++r)
        roundInfo.emplace_back(r, season);
}

const SingleSeasonOrigianlData* SingleSeasonData::GetOriginal() const {
    return SingleSeasonOrigianlData::Find(seasonNumber);
}

int SingleSeasonData::GetSeasonScore() const {
    return SumBestScores(roundInfo);
}

void describe(eng::TypeBuilder<SingleRoundData>& t) {
    t.name("SingleRoundData");
    t.field("roundNumber", &SingleRoundData::roundNumber);
    t.field("bestScore", &SingleRoundData::bestScore);
    t.field("missonInfo", &SingleRoundData::missonInfo);
    t.field("currentLevel", &SingleRoundData::currentLevel);
    t.field("isUnlock", &SingleRoundData::isUnlock);
    t.field("isBonus", &SingleRoundData::isBonus);
    t.field("clearCount", &SingleRoundData::clearCount);
    t.field("seasonNumber", &SingleRoundData::seasonNumber);
}

void describe(eng::TypeBuilder<SingleSeasonData>& t) {
    t.name("SingleSeasonData");
    t.field("seasonNumber", &SingleSeasonData::seasonNumber);
    t.field("isUnlock", &SingleSeasonData::isUnlock);
    t.field("roundInfo", &SingleSeasonData::roundInfo);
}

}  // namespace game
