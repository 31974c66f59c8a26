/*
 * Records a shooter's shots and turns them into points. ScoreData stores distances and works out
 * points when asked, with the bullseye value the caller passes; ScoreAnimalData stores the points
 * themselves and leaves distList empty. Each shot also appends one bonus entry, so both lists
 * share the same index and must grow and be cleared together. OnScoreChange is raised last, once
 * the shot or reset is complete.
 */
#include "game/match/ScoreData.h"

#include <cmath>

#include "game/profile/ScoreSum.h"

namespace game {

namespace {

bool taken(int shot, int count) {
    return shot >= 0 && shot < count;
}

// A hit score as a whole number; what is not a number counts as no points.
int wholeScore(float score) {
    if (!std::isfinite(score)) return 0;
    if (score >= 2e9f) return 2000000000;
    if (score <= -2e9f) return -2000000000;
    return static_cast<int>(score);
}

}  // namespace

int ScoreData::GetScoreByDist(float dist, int bullsEyeScore) {
    // Bullseye and 10 are separate results: 0.04 gives bullsEyeScore, while 0.07 gives 10 - 0 =
    // 10. From there each tenth costs a point, so 0.19 gives 9 and 0.95 gives 1.
    if (dist < kBullseyeDistance) return bullsEyeScore;
    if (!(dist < 1.0f)) return 0;  // also NaN
    float tenths = 10.0f * dist;
    return 10 - static_cast<int>(std::floor(tenths));
}

int ScoreData::bonusPoint(int shot) const {
    if (!taken(shot, static_cast<int>(bonusScoreList.size()))) return 0;
    return bonusScoreList[static_cast<std::size_t>(shot)];
}

void ScoreData::appendBonus() {
    // The bonus is fixed at the moment of the shot; switching it later does not change earlier
    // shots.
    bonusScoreList.emplace_back(isBonusStarted ? 1 : 0);
}

void ScoreData::SetScore(float dist) {
    distList.emplace_back(dist);
    if (dist < kBullseyeDistance) ++bullsEyeCount;
    appendBonus();
    OnScoreChange.doAction();
}

int ScoreData::GetScore(int shotCount, int bullsEyeScore) const {
    if (!taken(shotCount, ShotsTaken())) return -1;
    return GetScoreByDist(distList[static_cast<std::size_t>(shotCount)], bullsEyeScore) +
           bonusPoint(shotCount);
}

float ScoreData::GetDist(int shotCount) const {
    if (!taken(shotCount, static_cast<int>(distList.size()))) return kNoShotDistance;
    return distList[static_cast<std::size_t>(shotCount)];
}

int ScoreData::GetTotalScore(int bullsEyeScore) const {
    long long total = 0;
    for (int shot = 0; shot < ShotsTaken(); ++shot) {
        int score = GetScore(shot, bullsEyeScore);
        if (score > 0) total += score;
    }
    return ClampToInt(total);
}

void ScoreData::ResetScore(int fullCount, bool clearSetScore) {
    setFullCount = fullCount;
    distList.clear();
    bonusScoreList.clear();
    // Without clearSetScore the bullseye count and set totals carry over to the next duel set, and
    // GetFinalScore relies on both.
    if (clearSetScore) {
        setScore = 0;
        allSetTotalScore = 0;
        isBonusStarted = false;
        bullsEyeCount = 0;
    }
    OnScoreChange.doAction();
}

void ScoreData::UpdateAllSetTotalScore(int bullsEyeScore) {
    // Call once per set and before ResetScore: the shots stay in the list, so a second call would
    // add them again.
    allSetTotalScore = ClampToInt(static_cast<long long>(allSetTotalScore) + GetTotalScore(bullsEyeScore));
}

void ScoreAnimalData::SetScore(float score) {
    int whole = wholeScore(score);
    scoreList.emplace_back(whole);
    if (whole >= kBullseyeScore) {
        ++bullsEyeCount;
        // Calling an empty std::function throws, hence the test. This runs ahead of OnScoreChange.
        if (onBullseyeCount) onBullseyeCount(bullsEyeCount);
    }
    appendBonus();
    OnScoreChange.doAction();
}

int ScoreAnimalData::GetScore(int shotCount, int) const {
    if (!taken(shotCount, ShotsTaken())) return -1;
    return scoreList[static_cast<std::size_t>(shotCount)] + bonusPoint(shotCount);
}

int ScoreAnimalData::GetTotalScore(int) const {
    return SumOf(scoreList, [](const eng::Protected<int>& s) { return static_cast<long long>(s.get()); });
}

void ScoreAnimalData::ResetScore(int fullCount, bool clearSetScore) {
    // Cleared before the base call, which raises OnScoreChange; listeners would otherwise still
    // see the old shots.
    scoreList.clear();
    ScoreData::ResetScore(fullCount, clearSetScore);
}

}  // namespace game
