/*
 * Builds the player's record of a duel season from the season's content and adds up its score. The
 * record keeps just the season's number, by which the content is looked up again when needed.
 */
#include "game/profile/DualSeasonData.h"

#include "game/content/DualSeasonOrigianlData.h"
#include "game/profile/ScoreSum.h"

namespace game {

// Lower and equal scores are ignored: with a best of 500, 450 changes nothing and 620 replaces it.
void DualRoundData::SetBestScore(int score) {
    if (score > bestScore) bestScore = score;
}

// Only season 0 starts unlocked. Rounds are numbered from 0, and in each season round 0 starts
// unlocked, even while the season itself is locked.
DualSeasonData::DualSeasonData(const DualSeasonOrigianlData& season)
    : seasonNumber(season.seasonNumber), isUnlock(season.seasonNumber == 0) {
    for (int r = 0; r < season.roundSize; ++r)
        roundInfo.emplace_back(r);
}

const DualSeasonOrigianlData* DualSeasonData::GetOriginal() const {
    return DualSeasonOrigianlData::Find(seasonNumber);
}

int DualSeasonData::GetSeasonScore() const {
    return SumBestScores(roundInfo);
}

void describe(eng::TypeBuilder<DualRoundData>& t) {
    t.name("DualRoundData");
    t.field("roundNumber", &DualRoundData::roundNumber);
    t.field("bestScore", &DualRoundData::bestScore);
    t.field("winNumber", &DualRoundData::winNumber);
    t.field("rivalID", &DualRoundData::rivalID);
    t.field("currentLevel", &DualRoundData::currentLevel);
    t.field("isUnlocked", &DualRoundData::isUnlocked);
}

void describe(eng::TypeBuilder<DualSeasonData>& t) {
    t.name("DualSeasonData");
    t.field("seasonNumber", &DualSeasonData::seasonNumber);
    t.field("isUnlock", &DualSeasonData::isUnlock);
    t.field("roundInfo", &DualSeasonData::roundInfo);
}

}  // namespace game
