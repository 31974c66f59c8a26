#pragma once
// The state of the match being played: mode, chosen season and round, counters of the round and
// the shot, the last hit, the wind, arrows left, the combined item options, the elite and friend
// counters, and the events the display and the field follow. One lives in the data singleton
// for the whole run; nothing of it is stored.
//
// The chosen season and round are positions in the profile's record lists (season number,
// round number), looked up in the attached profile on every use, so a profile that grows or is
// replaced never leaves a dangling record behind.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Protected.h"
#include "engine/reflect/Object.h"
#include "game/content/ContentEnums.h"
#include "game/content/ItemOptionData.h"
#include "game/core/VelaAction.h"
#include "game/core/VelaGameMode.h"
#include "game/match/ScoreData.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

struct AppData;
struct UserData;
struct SingleSeasonData;
struct SingleRoundData;
struct DualSeasonData;
struct DualRoundData;
struct HuntingSeasonData;
struct HuntingRoundData;
struct RivalOriginalData;
struct TargetMoveStat;

class GameData {
public:
    static constexpr int kFriendSeats = 4;
    static constexpr int kRankSlots = 10;
    static constexpr int kDuelBullseyeScore = 12;  // a duel, friend or elite bullseye
    static constexpr int kSingleBullseyeScore = 10;

    GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // The profile whose records the chosen season and round are, and the tuning record. The data
    // singleton attaches them; without a profile no season or round is current.
    void Attach(std::shared_ptr<UserData> profile, const AppData* tuning);
    UserData* profile() const { return profile_.get(); }
    const AppData* tuning() const { return tuning_; }

    // ---- Fields

    bool AdViewFlag = false;  // while set, the enlarger offer is not proposed
    ItemType currentItemSelectedType = ItemType::None;
    eng::Protected<float> currentWindStrength = 0;  // the sign gives the side it blows towards
    ScoreData playerData;
    ScoreData rivalData;
    int friendVsType = 0;                                           // players minus 2
    int currentFriendTurn = 0;                                      // seat shooting, 0 based
    std::array<int, kFriendSeats> friendGameScore{-1, -1, -1, -1};  // -1: no player
    VelaAction<> OnFriendScoreUpdate;
    VelaAction<> OnFriendTurnUpdate;
    ScoreAnimalData playerAnimalData;
    eng::Protected<int> eliteTargetScore = 0;
    VelaAction<int> OnEliteTargetScoreChange;
    eng::Protected<int> eliteTargetCombo = 0;  // consecutive shots of 10 or better
    VelaAction<int> OnEliteTargetComboChange;
    int eliteBullseyeCount = 0;  // consecutive bullseyes
    eng::Protected<int> gameContinueCount = 0;
    eng::Protected<float> shotStartTime = 0;  // game time the aim started
    eng::Protected<float> shotEndTime = 0;    // game time the shot was released
    VelaGameMode gameMode = VelaGameMode::single;
    eng::Protected<int> getCoinInGame = 0;  // paid into the profile at round end
    VelaAction<> OnMissionStepChange;
    VelaAction<> OnItemEquipChange;
    VelaAction<> OnArrowHitTarget;
    VelaAction<> OnArrowFire;
    VelaAction<> OnWindChange;
    // Raised when a round or season record was unlocked, so the profile holding it can be saved.
    VelaAction<> OnRecordUnlock;
    eng::Protected<int> targetScore = 0;  // unused: the target score is GetTargetScore()
    int rankLoadFlag = 0;                 // rounds finished since the title last reloaded ranks
    eng::Protected<int> playerRemainArrow = 0;
    VelaAction<int> OnPlayerRemainArrow;
    eng::Protected<int> breakPilesNum = 0;  // cans knocked down by this shot
    VelaAction<int> OnBreakPilesNumChange;
    std::array<int, kRankSlots> rankCache{};
    eng::Protected<int> totalBreakPilesNum = 0;  // cans knocked down in the round
    eng::Ref<eng::Transform> targetObject;       // unused
    std::vector<ItemOptionData> finalOption;
    eng::Ref<eng::GameObject> currentPlayerModel;
    eng::Ref<eng::GameObject> current1stModel;
    eng::Ref<eng::Transform> currentTarget;
    eng::Ref<eng::GameObject> currentFiredArrowModel;
    // Shots of the round (duel: of the set; friend: completed ends; elite: of the game).
    eng::Protected<int> currentShotCount = 0;
    eng::Protected<int> currentSetCount = 0;  // duel: sets completed
    float aimStartTime = 0;
    float timeScaleArrowMovie = 1;
    // The last hit's distance from the centre in target radii: 2 at release, 4 when the aim
    // time ran out.
    float currenHitDistance = 0;
    eng::Protected<int> currentHitScore = 0;  // the last hit on an animal or score target
    // Arrows the last scored shot gave back (0, 1 or 2), for the pop-up that says so.
    int shotArrowsBack = 0;

    // ---- Properties: each setter stores the value, then raises its event with it

    int EliteTargetScore() const { return eliteTargetScore; }
    void EliteTargetScore(int value);
    int EliteTargetCombo() const { return eliteTargetCombo; }
    void EliteTargetCombo(int value);
    int PlayerRemainArrow() const { return playerRemainArrow; }
    void PlayerRemainArrow(int value);
    int BreakPilesNum() const { return breakPilesNum; }
    void BreakPilesNum(int value);

    // ---- The chosen season and round (GameData.cpp)

    // Null when none is chosen or the attached profile does not hold it.
    SingleSeasonData* currentSingleSeason() const;
    SingleRoundData* currentSingleRound() const;
    DualSeasonData* currentDualSeason() const;
    DualRoundData* currentDualRound() const;
    HuntingSeasonData* currentHuntingSeason() const;
    HuntingRoundData* currentHuntingRound() const;
    // Choose a season by number, then a round of it. Throw std::out_of_range naming the
    // number when the attached profile holds no such record.
    void SelectSingleSeason(int seasonNumber);
    void SelectSingleRound(int roundNumber);
    void SelectDualSeason(int seasonNumber);
    void SelectDualRound(int roundNumber);
    void SelectHuntingSeason(int seasonNumber);
    void SelectHuntingRound(int roundNumber);

    // The current season's number in single, duel and hunting mode; -1 otherwise.
    int currentSeasonNum() const;
    // The current round's number in single, duel and hunting mode; the shot count in elite
    // mode; -1 otherwise.
    int currentRoundNum() const;
    // The current round's level in single, duel and hunting mode; -1 without such a round.
    int currentRoundLevel() const;

    // ---- Round facts (GameData.cpp)

    // Single and hunting: the season's score curve at the round, rounded up; -1 otherwise.
    int GetTargetScore() const;
    // The current season's round count (single, duel, hunting); 0 otherwise.
    int GetCurrentSeasonRoundSize() const;
    // Single and hunting: clears of the round; duel: wins since its last level-up; 0 otherwise.
    int GetCurrentRoundClearCount() const;
    // Every fifth round of a single or hunting season knocks down cans.
    bool IsBonusRound() const;
    void ResetFriendScore();
    int GetFinalOptionAmt(ItemOptionType type) const;
    // The entry of that kind; null when there is none.
    const ItemOptionData* GetFinalOption(ItemOptionType type) const;
    // The movement curves of the target in this mode; null when there are none.
    const TargetMoveStat* GetTargetMoveStat() const;
    // Whether the target moves in this round (elite: on every fifth shot).
    bool IsMoveTargetRound() const;

    // ---- Moving on (GameDataRounds.cpp)

    // Makes the next round current, unlocking it: the next of the season, else round 0 of the
    // next season. Nothing changes when there is no next round.
    void NextSingleRound();
    void NextDualRound();
    void NextHuntingRound();
    // Unlocks the next round (or the next season) without moving; false when there is none.
    // Whatever these unlock raises OnRecordUnlock.
    bool OpenNextSingleRound();
    bool OpenNextDualRound();
    bool OpenNextHuntingRound();
    // Unlocks the next round when the current one was won, is a bonus round or was ever
    // levelled up; false otherwise and in friend and elite mode.
    bool TryUnlockNextRound();
    // The current round's level-up; false in friend and elite mode.
    bool TryRoundLevelUp();

    // ---- Scores (GameDataScores.cpp)

    // The level's multiplier applied to the total plus 10 per bullseye, plus 100 at level 9
    // with the round's missions met; 0 in friend and elite mode.
    int GetFinalScore() const;
    // Keeps the round's result (cans in a bonus round) as its best score when higher.
    void SetRoundBestScore();

    // What a round's result screen announces: the round's level, whether the round earned its
    // level-up and the final score. The round end asks for the level-up before the screens
    // show, and a level-up draws new missions, clears counters and raises the multiplier, so
    // TryRoundLevelUp keeps the standing as it was; until the next round starts that kept one
    // is answered, else the live one.
    struct RoundStanding {
        int level = 0;
        bool levelUpEarned = false;
        int finalScore = 0;
    };
    RoundStanding GetRoundStanding() const;
    // A new round (or another profile) is played: the kept standing is dropped.
    void ForgetRoundStanding() { keptStanding_.reset(); }

    // ---- Duel (GameDataDuel.cpp)

    // The current duel round's rival; null when there is none.
    const RivalOriginalData* GetCurrentRivalData() const;
    // 1 when the player's set total is higher, 2 when lower, 0 when equal.
    int GetDualSetWinner() const;
    // Where the rival's arrow lands, in target radii from the centre; 2 (a miss) without a duel
    // season.
    float GetCurrentRivalFireDist() const;
    // The match by set points: 0 going on, 1 the player won, 2 the rival won; after four sets a
    // tie goes to the closer third arrow of the last set (the player's when equal).
    int DualMatchOutcome() const;

    // ---- The field (GameDataField.cpp)

    // Draws the wind of the next shot, stores it and raises OnWindChange; returns 0.
    float ResetWindStrength();
    // Whether a target at `depth` stands beyond the equipped gear's straight flight: the depth,
    // rounded, reaches Range + 1. How far beyond: depth - Range, rounded to whole metres.
    bool IsBeyondRange(float depth) const;
    int MetresBeyondRange(float depth) const;
    // Whether a field may be used in friend mode: an unlocked season of any mode is played on it.
    bool IsBgAvailable(const std::string& bgId) const;

private:
    struct RecordRef {
        int season = -1;
        int round = -1;
    };

    std::shared_ptr<UserData> profile_;
    const AppData* tuning_ = nullptr;
    RecordRef single_, dual_, hunting_;  // season chosen
    RecordRef singleRound_, dualRound_, huntingRound_;
    std::optional<RoundStanding> keptStanding_;

    RoundStanding LiveRoundStanding() const;
};

}  // namespace game
