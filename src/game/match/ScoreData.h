#pragma once
// The shots of one shooter in the current round (or duel set), and the ring-score rule that
// turns a hit distance into points. ScoreAnimalData is the hunting form, which records the score
// of the body part hit instead of a distance.

#include <functional>
#include <vector>

#include "engine/base/Protected.h"
#include "game/core/VelaAction.h"

namespace game {

class ScoreData {
public:
    // Below this distance from the centre, in target radii, a hit is a bullseye.
    static constexpr float kBullseyeDistance = 0.05f;
    // The distance a shot not taken reads as: beyond the target.
    static constexpr float kNoShotDistance = 2.0f;

    virtual ~ScoreData() = default;

    VelaAction<> OnScoreChange;  // after every SetScore and ResetScore
    eng::Protected<int> setFullCount = 0;
    std::vector<eng::Protected<float>> distList;
    std::vector<eng::Protected<int>> bonusScoreList;  // 1 where the score bonus was on
    eng::Protected<int> setScore = 0;                 // duel set points
    eng::Protected<int> allSetTotalScore = 0;         // duel: the finished sets' totals
    eng::Protected<bool> isBonusStarted = false;
    eng::Protected<int> bullsEyeCount = 0;

    // bullsEyeScore below 0.05 radii; otherwise 10 - floor(10 * dist), never below 0 (a
    // distance that is not a number scores 0). Taken in float like the hit distance itself, so
    // 0.9 scores 1 and 0.3 scores 7.
    static int GetScoreByDist(float dist, int bullsEyeScore);

    virtual void SetScore(float dist);
    // -1 for a shot (0 based) not taken; otherwise its points plus its bonus point.
    virtual int GetScore(int shotCount, int bullsEyeScore) const;
    // kNoShotDistance for a shot not taken.
    float GetDist(int shotCount) const;
    // The sum of the scores of the shots taken.
    virtual int GetTotalScore(int bullsEyeScore) const;
    // Room for fullCount shots in a new, empty list; clearSetScore also clears the set points,
    // the set totals, the score bonus and the bullseyes.
    virtual void ResetScore(int fullCount, bool clearSetScore);
    void UpdateAllSetTotalScore(int bullsEyeScore);
    // How many shots the list holds.
    virtual int ShotsTaken() const { return static_cast<int>(distList.size()); }

protected:
    int bonusPoint(int shot) const;
    void appendBonus();
};

class ScoreAnimalData : public ScoreData {
public:
    // A hit worth this much or more on an animal is a bullseye.
    static constexpr int kBullseyeScore = 14;

    std::vector<eng::Protected<int>> scoreList;
    // Told the new bullseye count after each bullseye: the match state copies it into the
    // current hunting round's mission counter.
    std::function<void(int)> onBullseyeCount;

    // The score is truncated to a whole number.
    void SetScore(float score) override;
    // bullsEyeScore is ignored: the score and its bonus point.
    int GetScore(int shotCount, int bullsEyeScore) const override;
    // The sum of the scores, without the bonus points.
    int GetTotalScore(int bullsEyeScore) const override;
    void ResetScore(int fullCount, bool clearSetScore) override;
    int ShotsTaken() const override { return static_cast<int>(scoreList.size()); }
};

}  // namespace game
