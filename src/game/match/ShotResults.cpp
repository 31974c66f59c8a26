// The results of the player's shots in single, duel and hunting mode, of bonus-round shots and
// of the rival's shots, and the single-mode mission check.

#include "game/match/ShotResults.h"

#include <algorithm>

#include "game/content/MissionOriginalData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/core/VelaConst.h"
#include "game/match/DataClass.h"
#include "game/match/MatchAchievements.h"
#include "game/match/MatchSeams.h"
#include "game/match/MissionRules.h"
#include "game/match/ShotPopups.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

constexpr int kRunLength = 5;               // shots in a row the run achievements look at
constexpr float kArrowBackDistance = 0.2f;  // a 9, a 10 or a bullseye gives arrows back
constexpr int kArrowBackScore = 10;         // the same on an animal

// Whether the last five shots of the list all pass the test.
template <typename Test>
bool lastFiveAll(const ScoreData& shots, Test test) {
    // Counts the current shot only if SetScore has already run. With 7 shots, indexes 2 to 6 are
    // tested.
    int n = static_cast<int>(shots.distList.size());
    if (n < kRunLength) return false;
    for (int shot = n - kRunLength; shot < n; ++shot)
        if (!test(shots.GetDist(shot))) return false;
    return true;
}

bool isBullseye(float d) {
    return d < ScoreData::kBullseyeDistance;
}

void addCoins(GameData& g, long long coins) {
    // The sum is made in long long and clamped before the cast, so it cannot overflow and the
    // coins never go below 0.
    g.getCoinInGame = static_cast<int>(std::clamp<long long>(g.getCoinInGame + coins, 0, 2000000000));
}

void giveArrowsBack(GameData& g, int arrows) {
    g.shotArrowsBack = arrows;
    // PlayerRemainArrow reads without an argument and sets with one.
    g.PlayerRemainArrow(g.PlayerRemainArrow() + arrows);
}

}  // namespace

void ShotResult(DataClass& data) {
    // Cleared before the dispatch because the handlers below set it only when arrows are given
    // back; otherwise the last shot's number would remain.
    data.gameData.shotArrowsBack = 0;
    switch (data.gameData.gameMode) {
        case VelaGameMode::single:
        case VelaGameMode::dual:
            ShotResultByDist(data);
            break;
        case VelaGameMode::hunting:
            ShotResultByScore(data);
            break;
        case VelaGameMode::friend_: {
            const UserData* profile = data.userData();
            // A missing profile is handled like target type 0, by distance.
            if (profile && profile->friendGameData.targetType != 0)
                ShotFriendResultByScore(data);
            else
                ShotFriendResultByDist(data);
            break;
        }
        case VelaGameMode::elite:
            ShotResultByDistEliteTarget(data);
            break;
    }
}

void ShotResultByDist(DataClass& data) {
    GameData& g = data.gameData;
    float d = g.currenHitDistance;
    // Has to come first: the run checks and the mission total below read the list with this shot
    // in it.
    g.playerData.SetScore(d);
    bool bullseye = isBullseye(d);
    if (bullseye) AdvanceAchievement("lucky_beginner");
    // A run longer than five passes on each further bullseye, so a sixth advances the achievement
    // again until it is complete.
    if (bullseye && lastFiveAll(g.playerData, isBullseye)) AdvanceAchievement("sharpshooter");
    auto isSeven = [](float dist) {
        // True for distances from 0.3 to just under 0.4.
        return ScoreData::GetScoreByDist(dist, GameData::kSingleBullseyeScore) == 7;
    };
    if (isSeven(d) && lastFiveAll(g.playerData, isSeven)) AdvanceAchievement("lucky_number");

    bool single = g.gameMode == VelaGameMode::single;
    // The points without the bonus point. The pop-up, the coins and the per-shot missions use this
    // value, while the running total from GetTotalScore includes the bonus.
    int s =
        ScoreData::GetScoreByDist(d, single ? GameData::kSingleBullseyeScore : GameData::kDuelBullseyeScore);
    PopRingResult(bullseye, s);
    if (d < kArrowBackDistance) giveArrowsBack(g, bullseye ? 2 : 1);
    addCoins(g, s);
    if (single) {
        const SingleSeasonData* season = g.currentSingleSeason();
        const SingleSeasonOrigianlData* content = season ? season->GetOriginal() : nullptr;
        // Without season content no shot counts as the last, so a TotalScore mission cannot clear.
        bool final = content && g.currentShotCount >= content->shotCount;
        MissionUpdate(data, s, bullseye, final);
    }
}

// The hunting counterpart works from the hit's score instead of a distance, and checks no missions
// here: SetScore reports bullseyes through onBullseyeCount.
void ShotResultByScore(DataClass& data) {
    GameData& g = data.gameData;
    int h = g.currentHitScore;
    g.playerAnimalData.SetScore(static_cast<float>(h));
    bool bullseye = h >= ScoreAnimalData::kBullseyeScore;
    if (bullseye) AdvanceAchievement("lucky_beginner");
    if (g.playerAnimalData.bullsEyeCount >= kRunLength) AdvanceAchievement("sharpshooter");
    PopAnimalResult(h);
    // 10 to 13 gives one arrow back, 14 or more gives two.
    if (h >= kArrowBackScore) giveArrowsBack(g, bullseye ? 2 : 1);
    addCoins(g, h);
}

void BonusShotResult(DataClass& data) {
    GameData& g = data.gameData;
    int cans = g.BreakPilesNum();
    // SetRoundBestScore later stores this total as the bonus round's best, and it must be updated
    // before the board redraws.
    g.totalBreakPilesNum += cans;
    // Widened before the multiplication, so a large can count cannot overflow ahead of the clamp
    // in addCoins.
    addCoins(g,
             static_cast<long long>(cans) * VelaConst::GetBonusCoinPerPiles(g.GetCurrentRoundClearCount()));
    if (MatchBoards* boards = MatchBoards::current()) boards->RefreshBonusScoreboard();
}

// The rival's shot is recorded and shown, but earns no coins, arrows or achievements and touches
// no mission.
void RivalShotResult(DataClass& data) {
    GameData& g = data.gameData;
    float d = g.currenHitDistance;
    g.rivalData.SetScore(d);
    PopRingResult(isBullseye(d), ScoreData::GetScoreByDist(d, GameData::kSingleBullseyeScore));
}

void MissionUpdate(DataClass& data, int score, bool bullseye, bool final) {
    GameData& g = data.gameData;
    SingleRoundData* round = g.currentSingleRound();
    if (!round) return;
    // Must run after the shot is recorded, so that the total includes it.
    int total = g.playerData.GetTotalScore(GameData::kSingleBullseyeScore);
    // Taken by reference, since CheckMission writes the count and the cleared flag into the
    // round's own record.
    for (MissionData& mission : round->missonInfo) {
        const MissionOriginalData* kind = MissionOriginalData::Find(mission.id);
        // Picks which number the mission sees: if a shot of 8 brings the total to 52, OverScore
        // and TotalScore get 52 and the other kinds get 8. An unregistered kind takes the shot's
        // score, and CheckMission then leaves it alone.
        bool onTotal = kind && (kind->missionType == MissionType::OverScore ||
                                kind->missionType == MissionType::TotalScore);
        CheckMission(mission, onTotal ? total : score, bullseye, onTotal, final, g.OnMissionStepChange);
    }
}

}  // namespace game
