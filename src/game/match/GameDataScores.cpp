// A round's final score and best score.

#include <cmath>

#include "game/content/AppData.h"
#include "game/match/GameData.h"
#include "game/match/RoundLevelUp.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

// Must match the kTopLevel of RoundLevelUp.cpp, which stops rounds at the same level.
constexpr int kTopLevel = 9;
constexpr int kTopLevelExtra = 100;  // a round at the top level with its missions met
constexpr int kPointsPerBullseye = 10;

// M[level] of the tuning table; 1 where the table has no entry.
float levelMultiplier(const AppData* tuning, int level) {
    // The sign is tested before the cast, since a negative int cast to std::size_t would become a
    // huge index.
    if (!tuning || level < 0 || static_cast<std::size_t>(level) >= tuning->scoreBonusByLevel.size())
        return 1.0f;
    return tuning->scoreBonusByLevel[static_cast<std::size_t>(level)];
}

// floor(M * (base + 10 per bullseye)), in float as the table's multipliers are, so 1.3 x 100
// gives 130.
int levelScore(const AppData* tuning, int level, int base, int bullseyes) {
    // Summed in double so that a large base cannot overflow an int, then narrowed for the product.
    // The float product matters: 1.3f is slightly below 1.3, so in double 1.3f x 100 would be
    // 129.999995 and floor to 129.
    double points = static_cast<double>(base) + static_cast<double>(kPointsPerBullseye) * bullseyes;
    float product = levelMultiplier(tuning, level) * static_cast<float>(points);
    double whole = std::floor(static_cast<double>(product));
    // Casting NaN, infinity or a value beyond int to int is undefined, so these cases are settled
    // before the cast; 2e9 still fits a 32-bit int.
    if (!std::isfinite(whole)) return 0;
    if (whole >= 2e9) return 2000000000;
    if (whole <= -2e9) return -2000000000;
    return static_cast<int>(whole);
}

}  // namespace

// Answers 0 when the mode has no current round and in the modes not listed here.
int GameData::GetFinalScore() const {
    switch (gameMode) {
        case VelaGameMode::single: {
            const SingleRoundData* round = currentSingleRound();
            if (!round) return 0;
            int level = round->currentLevel;
            int score = levelScore(tuning_, level, playerData.GetTotalScore(kSingleBullseyeScore),
                                   playerData.bullsEyeCount);
            // Added after the multiplier, so it is a flat bonus: base 80 with 2 bullseyes at 1.3
            // gives 130, then 230.
            if (level >= kTopLevel && round->GetClearMissionCount() >= 3) score += kTopLevelExtra;
            return score;
        }
        case VelaGameMode::dual: {
            const DualRoundData* round = currentDualRound();
            if (!round) return 0;
            // Only sets already added by UpdateAllSetTotalScore count here, so the last set has to
            // be added before this is asked.
            return levelScore(tuning_, round->currentLevel, playerData.allSetTotalScore,
                              playerData.bullsEyeCount);
        }
        case VelaGameMode::hunting: {
            const HuntingRoundData* round = currentHuntingRound();
            if (!round) return 0;
            int level = round->currentLevel;
            int score = levelScore(tuning_, level, playerAnimalData.GetTotalScore(kSingleBullseyeScore),
                                   playerAnimalData.bullsEyeCount);
            // Compares the counters directly because IsClearMission answers false at level 9.
            if (level >= kTopLevel && round->lastBullseyeCount >= round->missionNumber)
                score += kTopLevelExtra;
            return score;
        }
        default:
            return 0;
    }
}

// Works everything out from the present state. Without a current round, level and levelUpEarned
// keep the defaults of RoundStanding.
GameData::RoundStanding GameData::LiveRoundStanding() const {
    RoundStanding standing;
    standing.finalScore = GetFinalScore();
    switch (gameMode) {
        case VelaGameMode::single:
            if (const SingleRoundData* round = currentSingleRound()) {
                standing.level = round->currentLevel;
                // The same condition LevelUp tests for a single round; change both together.
                standing.levelUpEarned = round->GetClearMissionCount() > 2;
            }
            break;
        case VelaGameMode::hunting:
            if (const HuntingRoundData* round = currentHuntingRound()) {
                standing.level = round->currentLevel;
                standing.levelUpEarned = playerAnimalData.bullsEyeCount >= round->missionNumber;
            }
            break;
        case VelaGameMode::dual:
            if (const DualRoundData* round = currentDualRound()) {
                standing.level = round->currentLevel;
                // HasWinsToRise takes a reference, so the pointer is tested first; with no tuning
                // table nothing is earned.
                standing.levelUpEarned = tuning_ && HasWinsToRise(*round, *tuning_);
            }
            break;
        default:
            break;
    }
    return standing;
}

GameData::RoundStanding GameData::GetRoundStanding() const {
    // A kept standing wins over the live one, whose figures change as soon as LevelUp raises the
    // level and replaces the goal.
    return keptStanding_ ? *keptStanding_ : LiveRoundStanding();
}

void GameData::SetRoundBestScore() {
    // A bonus round is ranked by the total that BonusShotResult adds up, not by points.
    int result = IsBonusRound() ? static_cast<int>(totalBreakPilesNum) : GetFinalScore();
    switch (gameMode) {
        case VelaGameMode::single:
            if (SingleRoundData* round = currentSingleRound()) round->SetBestScore(result);
            break;
        case VelaGameMode::hunting:
            if (HuntingRoundData* round = currentHuntingRound()) round->SetBestScore(result);
            break;
        case VelaGameMode::dual:
            if (DualRoundData* round = currentDualRound()) round->SetBestScore(GetFinalScore());
            break;
        default:
            break;
    }
}

}  // namespace game
