#pragma once
// The elite mode's chosen field and its three scores, each announced when it is written.

#include <string>

#include "engine/base/Protected.h"
#include "engine/reflect/ObjectStream.h"
#include "game/core/VelaAction.h"

namespace game {

struct EliteTargetGameData {
    std::string bgId;  // none until the version upgrade fills in the first field
    eng::Protected<int> totalScore = 0;
    eng::Protected<int> dailyBestScore = 0;  // reset when a new Pacific day begins
    eng::Protected<int> bestScore = 0;
    VelaAction<int> OnTotalScoreChange;
    VelaAction<int> OnDailyBestScoreChange;
    VelaAction<int> OnBestScoreChange;

    // The setters store the value and then announce it, whether it changed or not.
    int TotalScore() const { return totalScore; }
    void TotalScore(int value) {
        totalScore = value;
        OnTotalScoreChange.doAction(value);
    }
    int DailyBestScore() const { return dailyBestScore; }
    void DailyBestScore(int value) {
        dailyBestScore = value;
        OnDailyBestScoreChange.doAction(value);
    }
    int BestScore() const { return bestScore; }
    void BestScore(int value) {
        bestScore = value;
        OnBestScoreChange.doAction(value);
    }
};

void describe(eng::TypeBuilder<EliteTargetGameData>& t);

}  // namespace game
