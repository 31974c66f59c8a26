#pragma once
// The data singleton: it holds the player profile, the match state and the tuning record for the
// whole run, and carries the round flow of every mode, which the state machines call by
// operation name: resetting a round and a shot, counting a fired arrow, judging each shot,
// ending a round (best score, coins, save), duel sets, friend turns and the hunting mission.
//
// The first one created in a scene holding an object tagged "StartScene" becomes Instance(), and
// serves the profile's day and bonus clocks as their DataHost; any other destroys its object.
// Each frame it adds the real time played in the foreground to the profile's played time, which
// goes to the file with the profile's next save.

#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "game/content/AppData.h"
#include "game/match/DataClassRankCache.h"
#include "game/match/GameData.h"
#include "game/profile/AttendanceHosts.h"

namespace game {

struct UserData;

class DataClass : public eng::Component, public DataHost {
public:
    // Judge results of a single or hunting shot.
    static constexpr int kGoOn = 0;
    static constexpr int kOutOfArrows = 1;  // before the round's last shot
    static constexpr int kCleared = 2;
    static constexpr int kFailed = 3;

    // The live data singleton; null when there is none.
    static DataClass* Instance();

    std::string unicodeFont;  // font of the font replacement, set in the editor
    GameData gameData;
    RankCache rankCache;          // the leaderboards as last received, for the rank screens
    AppData appData;              // filled by the start-up from the content
    eng::TimeSpan timeDiffToPDT;  // local time minus Pacific time

    // The live profile; null until one is read or set.
    UserData* userData() const { return userData_.get(); }
    const std::shared_ptr<UserData>& userDataPtr() const { return userData_; }
    // Makes `profile` the live profile (a cloud load replaces it so), for the match state too.
    void SetUserData(std::shared_ptr<UserData> profile);
    // Reads the profile through the file store; false (the profile unchanged) when none can be
    // read.
    bool LoadUserData();

    // ---- Start-up and saving (DataClass.cpp)

    // After the profile is read (and after a cloud load): the content lists, the first-play
    // time, the attendance and the season records grown to the content. Throws
    // std::logic_error when no profile is live.
    void DataInit();
    // Writes the live profile at the current version (a failure is logged; the stored file
    // stays as it was).
    void SaveUserData() override;
    // Rebuilds the combined options of the equipped gear.
    void UpdateFinalOption();
    void SetAdViewFlag(bool flag) { gameData.AdViewFlag = flag; }
    void StartScoreBonusTime() { gameData.playerData.isBonusStarted = true; }
    // Whether the target-enlarger bonus runs now.
    bool IsEnlargerBonusTime();
    // Whether the enlarger offer may be proposed: no ad was just viewed and no bonus runs.
    bool IsEnlargerAdPopTime();
    // Analytics: nothing is sent; the machines call these at the end of each mode.
    void SendSingleAnalytic() {}
    void SendDuelAnalytic() {}
    void SendHuntingAnalystic() {}
    void SendFriendAnalystic() {}
    void SendEliteTargetAnalystic() {}

    // ---- A round and a shot (DataClassRound.cpp)

    // Starts a round of the current mode: scores, arrows, counters, one-round arrows, missions.
    // Throws std::logic_error when the mode needs a season and round that are not chosen.
    void ResetRoundData();
    // Prepares the next shot: wind, can counter, target movement and size.
    void ResetShotEnvData();
    void ShotArrow();
    void ShotArrowElitTarget() { ++gameData.currentShotCount; }
    // Ends the round: clears, best score, the round's coins into the profile, the save.
    void EndRound(bool isCleared);
    // The round's level-up, saved at once: a level and new missions earned after the round's
    // save would otherwise be lost with the next quit.
    bool TryRoundLevelUp();
    void NextSingleRound() { gameData.NextSingleRound(); }
    void NextDualRound() { gameData.NextDualRound(); }
    void NextHuntingRound() { gameData.NextHuntingRound(); }
    // The one-shot arrow is used up: the basic arrow is equipped again.
    void ConsumeArrowEachShot();
    // The one-round arrows are used up.
    void ConsumeArrowEndRound();
    // Each mission of the current single round starts a new attempt.
    void MissionInit();
    bool IsBonusRound() { return gameData.IsBonusRound(); }
    // The mode as its number, for the scene machine's branch on it (single 0 ... elite 4).
    int GetGameMode() const { return static_cast<int>(gameData.gameMode); }
    // The arrows the last scored shot gave back, for the machine's pop-up (none that count in a duel).
    int GetArrowsBack() const { return gameData.gameMode == VelaGameMode::dual ? 0 : gameData.shotArrowsBack; }
    bool IsMoveTargetRound() { return gameData.IsMoveTargetRound(); }
    const TargetMoveStat* GetTargetMoveStat() const { return gameData.GetTargetMoveStat(); }

    // ---- Judging (DataClassJudge.cpp)

    // The mode's judge of the last shot: single and hunting kGoOn ... kFailed; duel 0 on, 1
    // won, 2 lost; friend 0 next player, 1 end complete, 2 game over; elite 0 hit, 1 miss.
    int JudgeShotResult();
    // The same answer, advancing no achievement: for whoever asks again after the machine has
    // judged (the result screens).
    int JudgedShotResult() const;
    // A bonus-round shot: 0 on, 1 cleared (10 cans or more), 2 failed.
    int judgeShotBonusResult();

    // ---- Duel sets, friend turns, the hunting mission (DataClassModes.cpp)

    void ResetSetData();
    // Whether the set's three shots are taken.
    bool JudgeDualSet() { return gameData.currentShotCount > 2; }
    // Scores the set: set points by its winner, and the set totals into the match totals.
    void EndDualSet();
    void DuelSetCountIncrease() { ++gameData.currentSetCount; }
    void ResetFriendTurnData() { gameData.currentFriendTurn = 0; }
    void FriendGameNextTurn() { ++gameData.currentFriendTurn; }
    void AllFriendShoted();
    void HuntingMissionReset();

    // ---- DataHost

    UserData* LiveUserData() override { return userData_.get(); }
    const AppData& LiveAppData() const override { return appData; }
    eng::TimeSpan& TimeDiffToPDT() override { return timeDiffToPDT; }
    void ClearDailyRankCache() override { rankCache.ClearRankData(RankCache::kEliteDailyBoard); }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;
    void onUpdate() override;
    void onAppPause(bool paused) override;

private:
    // `advance`: whether a won round or match advances its achievements.
    int judge(bool advance) const;
    int judgeSingle(bool advance) const;
    int judgeHunting(bool advance) const;
    int judgeDual(bool advance) const;
    int judgeFriend() const;
    int judgeElite() const;

    std::shared_ptr<UserData> userData_;
    bool appPaused_ = false;
    // The first frame after a return to the foreground may carry the time spent away.
    bool resumeFrame_ = false;
};

void describe(eng::TypeBuilder<DataClass>& t);

}  // namespace game
