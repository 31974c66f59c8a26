// The round flow: a round's start and end, each shot's preparation and release, and the arrows
// that last one shot or one round.

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/ItemOriginalData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/DataClass.h"
#include "game/match/MatchAchievements.h"
#include "game/match/MatchSeams.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

constexpr int kDuelArrows = 20;
// Large because ShotArrow does take arrows off in a friend game.
constexpr int kFriendArrows = 10000;
constexpr int kEliteArrows = 2000000000;  // unlimited
constexpr const char* kOneShotArrow = "aw07";
constexpr std::array<const char*, 5> kOneRoundArrows = {"aw02", "aw03", "aw04", "aw05", "aw06"};
// Cans in a cleared bonus round that advance the can achievements.
constexpr int kPilesOfCans = 20;
constexpr int kPilesOfCans2 = 30;

// Does nothing when no arrow field is present.
void clearArrows() {
    if (ArrowField* field = ArrowField::current()) field->ClearArrow();
}

// Because it cannot return, chosen() never goes on to dereference null content.
[[noreturn]] void notChosen(const char* mode) {
    throw std::logic_error(std::string("DataClass.ResetRoundData: no ") + mode +
                           " season and round are chosen");
}

// The season content and round of a mode, or the error that names what is missing.
template <typename Season, typename Round>
const auto& chosen(const Season* season, const Round* round, const char* mode) {
    const auto* content = season ? season->GetOriginal() : nullptr;
    if (!content || !round) notChosen(mode);
    return *content;
}

// The sum is formed in 64 bits so that it cannot overflow, then limited to the int range: 12 and 3
// give 15, while 2 and -5 give 0.
int withExtraArrows(int arrows, int extra) {
    long long sum = static_cast<long long>(arrows) + extra;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// In the modes that need a season, chosen() comes first in its case. If it throws,
// ForgetRoundStanding has already run, but scores, arrows and counters still hold the former
// round's values.
void DataClass::ResetRoundData() {
    GameData& g = gameData;
    g.ForgetRoundStanding();
    int arrows = 0;
    switch (g.gameMode) {
        case VelaGameMode::single: {
            const auto& season = chosen(g.currentSingleSeason(), g.currentSingleRound(), "single");
            // `true` asks for the full reset; ResetSetData passes `false` between duel sets to
            // carry set points and match totals over.
            g.playerData.ResetScore(season.shotCount, true);
            arrows = withExtraArrows(season.arrowCount, g.GetFinalOptionAmt(ItemOptionType::ExtendArrow));
            MissionInit();
            clearArrows();
            break;
        }
        case VelaGameMode::dual: {
            const auto& season = chosen(g.currentDualSeason(), g.currentDualRound(), "duel");
            g.playerData.ResetScore(season.shotCount, true);
            g.rivalData.ResetScore(season.shotCount, true);
            arrows = kDuelArrows;  // the arrows in the field stay
            break;
        }
        case VelaGameMode::hunting: {
            const auto& season = chosen(g.currentHuntingSeason(), g.currentHuntingRound(), "hunting");
            g.playerAnimalData.ResetScore(season.shotCount, true);
            arrows = withExtraArrows(season.arrowCount, g.GetFinalOptionAmt(ItemOptionType::ExtendArrow));
            clearArrows();
            break;
        }
        case VelaGameMode::friend_:
            g.ResetFriendScore();
            arrows = kFriendArrows;
            clearArrows();
            break;
        case VelaGameMode::elite:
            g.EliteTargetCombo(0);
            g.EliteTargetScore(0);
            g.eliteBullseyeCount = 0;
            g.gameContinueCount = 0;
            arrows = kEliteArrows;
            clearArrows();
            break;
    }
    g.playerRemainArrow = arrows;  // the display reads it when the round is shown
    // Special arrows still equipped are used up here. Each call acts only on its own kind of arrow
    // and does nothing without a profile.
    ConsumeArrowEachShot();
    ConsumeArrowEndRound();
    // EndRound reads the can total for its achievements and pays getCoinInGame into the profile,
    // so a finished round must go through it before these are cleared.
    g.totalBreakPilesNum = 0;
    g.getCoinInGame = 0;
    g.currentShotCount = 0;
    g.currentFriendTurn = 0;
    g.currentSetCount = 0;
}

void DataClass::MissionInit() {
    // The missions are taken by reference, so the reset reaches the stored round. Without a
    // current single round nothing happens.
    if (SingleRoundData* round = gameData.currentSingleRound())
        for (MissionData& mission : round->missonInfo)
            mission.ResetCount();
}

void DataClass::ResetShotEnvData() {
    GameData& g = gameData;
    g.ResetWindStrength();
    g.BreakPilesNum(0);
    // Without a target the messages are skipped, but the wind and can counter are still reset and
    // the boards refreshed.
    if (eng::Transform* target = g.currentTarget.get()) {
        target->gameObject().SendMessage("StartMove");
        target->gameObject().BroadcastMessage("UpdateTargetScale");
    }
    if (MatchBoards* boards = MatchBoards::current()) boards->RefreshInMatchMenu();
    if (g.gameMode == VelaGameMode::friend_) g.OnFriendTurnUpdate.doAction();
}

void DataClass::ShotArrow() {
    // The elite game's arrows are unlimited: its shots are only counted.
    if (gameData.gameMode == VelaGameMode::elite) {
        ShotArrowElitTarget();
        return;
    }
    // judgeScored reads both the arrows left and the shot count, so a shot has to pass through
    // here before it is judged.
    gameData.PlayerRemainArrow(gameData.PlayerRemainArrow() - 1);
    // A friend game counts completed ends there instead (AllFriendShoted).
    if (gameData.gameMode != VelaGameMode::friend_) ++gameData.currentShotCount;
}

void DataClass::EndRound(bool isCleared) {
    GameData& g = gameData;
    // Raised whether or not the round was cleared; onEnable sets it to 0.
    ++g.rankLoadFlag;
    // Achievements and clear counts need a cleared round. The best score, the coins and the save
    // below happen after a failed one too.
    if (isCleared) {
        if (g.IsBonusRound()) {
            // The two limits add up: 25 cans advance the first achievement, 34 advance both.
            if (g.totalBreakPilesNum >= kPilesOfCans) AdvanceAchievement("piles_of_cans");
            if (g.totalBreakPilesNum >= kPilesOfCans2) AdvanceAchievement("piles_of_cans2");
        }
        // The mode is tested as well, so a round chosen in another mode is not counted as cleared.
        // The hunting and duel branches do the same.
        if (SingleRoundData* round = g.gameMode == VelaGameMode::single ? g.currentSingleRound() : nullptr)
            ++round->clearCount;
        if (HuntingRoundData* round =
                g.gameMode == VelaGameMode::hunting ? g.currentHuntingRound() : nullptr) {
            // Keeps this round's bullseyes in the season record until HuntingMissionReset sets
            // them to 0.
            round->lastBullseyeCount = g.playerAnimalData.bullsEyeCount;
            ++round->clearCount;
        }
        if (DualRoundData* round = g.gameMode == VelaGameMode::dual ? g.currentDualRound() : nullptr)
            ++round->winNumber;
    }
    g.SetRoundBestScore();
    if (userData_) {
        // Added in 64 bits and capped, so a full purse cannot wrap to a negative amount:
        // 2147483600 and 100 give 2147483647.
        long long coins = static_cast<long long>(userData_->CoinNum()) + g.getCoinInGame;
        userData_->CoinNum(static_cast<int>(std::min<long long>(coins, std::numeric_limits<int>::max())));
    }
    // Comes last so that the stored profile includes the clear count and the coins. A level-up
    // found later is saved by TryRoundLevelUp itself.
    SaveUserData();
}

void DataClass::ConsumeArrowEachShot() {
    if (!userData_ || userData_->GetEquipItemFromType(ItemType::arrow) != kOneShotArrow) return;
    // The basic arrow is equipped before the used one is removed, so the slot does not name an
    // arrow whose last unit is gone.
    userData_->EquipItem(ItemOriginalData::kBasicArrow);
    userData_->RemoveOnePurchased(kOneShotArrow);
    // The options are rebuilt before the event fires, so listeners that read them get the basic
    // arrow's values.
    UpdateFinalOption();
    gameData.OnItemEquipChange.doAction();
}

void DataClass::ConsumeArrowEndRound() {
    if (!userData_) return;
    // The id is copied first: after EquipItem the slot holds the basic arrow, and
    // RemoveOnePurchased still needs the old id.
    std::string equipped = userData_->GetEquipItemFromType(ItemType::arrow);
    // Any arrow outside the list, the basic and the one-shot arrow included, stays equipped.
    if (std::find(kOneRoundArrows.begin(), kOneRoundArrows.end(), equipped) == kOneRoundArrows.end()) return;
    userData_->EquipItem(ItemOriginalData::kBasicArrow);
    userData_->RemoveOnePurchased(equipped);
}

}  // namespace game
