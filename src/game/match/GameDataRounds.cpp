// Moving on after a round: the next round of the season or the first of the next season, the
// unlock the result screens ask for, and the round's level-up.

#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/GameData.h"
#include "game/match/RecordAt.h"
#include "game/match/RoundLevelUp.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

// Sets an unlock flag; true when it was not set before.
bool unlockFlag(eng::Protected<bool>& flag) {
    if (flag) return false;
    flag = true;
    return true;
}

// The unlock flag is spelt differently in the duel records.
bool unlock(SingleRoundData& r) {
    return unlockFlag(r.isUnlock);
}
bool unlock(HuntingRoundData& r) {
    return unlockFlag(r.isUnlock);
}
bool unlock(DualRoundData& r) {
    return unlockFlag(r.isUnlocked);
}

// What opening the next round did.
struct Opened {
    bool found = false;     // there is a next round
    bool unlocked = false;  // a record was unlocked that was locked before
};

// Unlocks the round after `round` of season `season`, else the next season and its first
// round; with `move`, that round becomes the current one (seasonRef and roundRef are the mode's
// chosen season and round).
template <typename Seasons, typename Ref>
Opened openNext(Seasons& seasons, Ref& seasonRef, Ref& roundRef, bool move) {
    Opened opened;
    auto* season = RecordAt(seasons, seasonRef.season);
    if (!season || roundRef.round < 0) return opened;
    const auto* content = season->GetOriginal();
    int roundSize =
        content ? static_cast<int>(content->roundSize) : static_cast<int>(season->roundInfo.size());
    int next = roundRef.round + 1;
    if (next < roundSize) {
        if (auto* round = RecordAt(season->roundInfo, next)) {
            opened = {true, unlock(*round)};
            if (move) roundRef = {seasonRef.season, next};
            return opened;
        }
    }
    auto* nextSeason = RecordAt(seasons, seasonRef.season + 1);
    if (!nextSeason) return opened;
    opened = {true, unlockFlag(nextSeason->isUnlock)};
    if (!move) return opened;
    seasonRef.season += 1;
    roundRef = {seasonRef.season, 0};
    if (auto* first = RecordAt(nextSeason->roundInfo, 0)) opened.unlocked |= unlock(*first);
    return opened;
}

// Raises the event when something was unlocked; whether there was a next round.
bool announced(const Opened& opened, const VelaAction<>& onUnlock) {
    if (opened.unlocked) onUnlock.doAction();
    return opened.found;
}

}  // namespace

void GameData::NextSingleRound() {
    if (profile_)
        announced(openNext(profile_->recordData.singleSeasonInfo, single_, singleRound_, true),
                  OnRecordUnlock);
}
void GameData::NextDualRound() {
    if (profile_)
        announced(openNext(profile_->recordData.dualSeasonInfo, dual_, dualRound_, true), OnRecordUnlock);
}
void GameData::NextHuntingRound() {
    if (profile_)
        announced(openNext(profile_->recordData.huntingSeasonInfo, hunting_, huntingRound_, true),
                  OnRecordUnlock);
}

bool GameData::OpenNextSingleRound() {
    return profile_ &&
           announced(openNext(profile_->recordData.singleSeasonInfo, single_, singleRound_, false),
                     OnRecordUnlock);
}
bool GameData::OpenNextDualRound() {
    return profile_ &&
           announced(openNext(profile_->recordData.dualSeasonInfo, dual_, dualRound_, false), OnRecordUnlock);
}
bool GameData::OpenNextHuntingRound() {
    return profile_ &&
           announced(openNext(profile_->recordData.huntingSeasonInfo, hunting_, huntingRound_, false),
                     OnRecordUnlock);
}

bool GameData::TryUnlockNextRound() {
    switch (gameMode) {
        case VelaGameMode::single: {
            const SingleRoundData* round = currentSingleRound();
            if (!round) return false;
            bool earned = round->currentLevel > 0 ||
                          playerData.GetTotalScore(kSingleBullseyeScore) >= GetTargetScore() ||
                          IsBonusRound();
            return earned && OpenNextSingleRound();
        }
        case VelaGameMode::hunting: {
            const HuntingRoundData* round = currentHuntingRound();
            if (!round) return false;
            bool earned = round->currentLevel > 0 ||
                          playerAnimalData.GetTotalScore(kSingleBullseyeScore) >= GetTargetScore() ||
                          IsBonusRound();
            return earned && OpenNextHuntingRound();
        }
        case VelaGameMode::dual: {
            const DualRoundData* round = currentDualRound();
            if (!round) return false;
            bool earned = round->currentLevel > 0 || DualMatchOutcome() == 1;
            return earned && OpenNextDualRound();
        }
        default:
            return false;
    }
}

bool GameData::TryRoundLevelUp() {
    if (!profile_) return false;
    keptStanding_ = LiveRoundStanding();
    GameRecordData& records = profile_->recordData;
    switch (gameMode) {
        case VelaGameMode::single: {
            auto* season = RecordAt(records.singleSeasonInfo, singleRound_.season);
            auto* round = currentSingleRound();
            return season && round && LevelUp(*round, *season);
        }
        case VelaGameMode::dual: {
            auto* season = RecordAt(records.dualSeasonInfo, dualRound_.season);
            auto* round = currentDualRound();
            return season && round && tuning_ && LevelUp(*round, *season, *tuning_);
        }
        case VelaGameMode::hunting: {
            auto* season = RecordAt(records.huntingSeasonInfo, huntingRound_.season);
            auto* round = currentHuntingRound();
            return season && round && tuning_ && LevelUp(*round, *season, *tuning_);
        }
        default:
            return false;
    }
}

}  // namespace game
