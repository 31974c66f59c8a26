// The results of elite and friend shots, and the elite continue.

#include <algorithm>
#include <string>

#include "engine/fsm/StateMachineComponent.h"
#include "game/core/MachineNames.h"
#include "game/core/Spawners.h"
#include "game/match/DataClass.h"
#include "game/match/MatchAchievements.h"
#include "game/match/MatchSeams.h"
#include "game/match/ShotPopups.h"
#include "game/match/ShotResults.h"
#include "game/profile/PacificTimeCheck.h"
#include "game/profile/SettingData.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

constexpr int kEliteScoringShot = 9;  // worse shots score nothing
constexpr int kComboShot = 10;        // shots of 10 or better build the combo
constexpr int kMaxComboBonus = 5;
constexpr int kSharpshooterRun = 5;

int comboBonus(int combo) {
    if (combo < 2) return 1;
    return std::min(combo, kMaxComboBonus);
}

// The faster the shot from the start of the aim to the release, the more it is worth.
int timeBonus(float shotTime) {
    if (shotTime < 1.0f) return 10;
    if (shotTime < 2.0f) return 4;
    if (shotTime < 3.0f) return 2;
    return 1;
}

int addClamped(int a, long long b) {
    return static_cast<int>(std::clamp<long long>(a + b, 0, 2000000000));
}

// The profile's elite records after a game score of `score` that gained `points`.
void recordEliteScores(const DataClass& data, int score, int points) {
    UserData* profile = data.userData();
    if (!profile) return;
    EliteTargetGameData& elite = profile->eliteTargetGameData;
    // A new Pacific day zeroes the daily best first. Checked at once, not after waiting for the
    // time service, so this shot's score is compared with the right day's best.
    CheckAndUpdatePDTDatePass();
    if (score > elite.DailyBestScore()) {
        elite.DailyBestScore(score);
        SettingData* settings = SettingData::Instance();
        MatchBoards* boards = MatchBoards::current();
        if (settings && settings->rankDisplay == 1 && boards) boards->RefreshRankScore();
    }
    if (score > elite.BestScore()) elite.BestScore(score);
    elite.TotalScore(addClamped(elite.TotalScore(), points));
}

void storyboardEvent(const char* event) {
    eng::StateMachineComponent::sendEvent(kStoryboard, event);
}

// The seat of the player whose turn it is; null for a seat without a player.
int* friendSeat(GameData& g) {
    int seat = g.currentFriendTurn;
    if (seat < 0 || seat >= GameData::kFriendSeats) return nullptr;
    int& score = g.friendGameScore[static_cast<std::size_t>(seat)];
    return score >= 0 ? &score : nullptr;
}

void addToSeat(GameData& g, int points) {
    if (int* seat = friendSeat(g)) *seat = addClamped(*seat, points);
}

}  // namespace

void ShotResultByDistEliteTarget(DataClass& data) {
    GameData& g = data.gameData;
    float d = g.currenHitDistance;
    int s = ScoreData::GetScoreByDist(d, GameData::kDuelBullseyeScore);
    g.EliteTargetCombo(s >= kComboShot ? g.EliteTargetCombo() + 1 : 0);
    int c = comboBonus(g.EliteTargetCombo());
    float shotTime = g.shotEndTime - g.shotStartTime;
    int t = timeBonus(shotTime);
    int points = s >= kEliteScoringShot ? s * c * t : 0;
    g.EliteTargetScore(addClamped(g.EliteTargetScore(), points));
    recordEliteScores(data, g.EliteTargetScore(), points);
    if (MatchBoards* boards = MatchBoards::current())
        boards->PopEliteBonus(s >= kEliteScoringShot ? s : 0, g.EliteTargetCombo(), c, shotTime, t);

    bool bullseye = d < ScoreData::kBullseyeDistance;
    if (bullseye) {
        ++g.eliteBullseyeCount;
        if (g.eliteBullseyeCount >= kSharpshooterRun) AdvanceAchievement("sharpshooter");
        AdvanceAchievement("lucky_beginner");
    } else {
        g.eliteBullseyeCount = 0;
    }
    PopRingResult(bullseye, s);
    g.getCoinInGame = addClamped(g.getCoinInGame, s);
}

void EliteGameContinue(DataClass& data) {
    GameData& g = data.gameData;
    if (g.gameContinueCount <= 0) {
        TemplateSpawner* spawner = TemplateSpawner::current();
        // Without the offer nobody would ever answer it: the game ends instead of waiting.
        if (!spawner || !spawner->InstanceTemplate("eliteContinueDlg", "UIAnchor")) storyboardEvent("NEXT");
    } else {
        storyboardEvent("NEXT");
    }
    ++g.gameContinueCount;
}

void ShotFriendResultByDist(DataClass& data) {
    GameData& g = data.gameData;
    float d = g.currenHitDistance;
    int s = ScoreData::GetScoreByDist(d, GameData::kDuelBullseyeScore);
    addToSeat(g, s);
    bool bullseye = d < ScoreData::kBullseyeDistance;
    if (bullseye) AdvanceAchievement("lucky_beginner");
    PopRingResult(bullseye, s);
    g.OnFriendScoreUpdate.doAction();
}

void ShotFriendResultByScore(DataClass& data) {
    GameData& g = data.gameData;
    int h = g.currentHitScore;
    addToSeat(g, h);
    if (h >= ScoreAnimalData::kBullseyeScore) AdvanceAchievement("lucky_beginner");
    PopAnimalResult(h);
    g.OnFriendScoreUpdate.doAction();
}

}  // namespace game
