/*
 * Holds the player's choice of season and round as number pairs and answers questions about them
 * from the attached profile and the season content. The Select methods check a number against the
 * profile before storing it, the current... getters look the stored numbers up again on each call,
 * and the mode-dependent queries choose a getter by gameMode. Attach has to come first, because
 * without a profile every selection throws, and a season has to be selected before its round,
 * because the round is checked within the stored season.
 */
#include "game/match/GameData.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "game/content/AppData.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/RecordAt.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

// The Select methods call this before they store anything, so a refused number leaves the earlier
// choice in place.
[[noreturn]] void notHeld(const char* what, int number) {
    throw std::out_of_range(std::string("the profile holds no ") + what + " " + std::to_string(number));
}

}  // namespace

GameData::GameData() {
    // A hunting bullseye counts towards the current round's mission at once.
    playerAnimalData.onBullseyeCount = [this](int count) {
        // The round is looked up when the callback runs, so it follows later selections; with no
        // hunting round the count is dropped. The captured this stays valid because GameData can
        // be neither copied nor moved.
        if (HuntingRoundData* round = currentHuntingRound()) round->lastBullseyeCount = count;
    };
}

// The profile is shared, while the tuning record is only borrowed and must outlive its use here.
// The chosen numbers are kept, so they are next looked up in the new profile.
void GameData::Attach(std::shared_ptr<UserData> profile, const AppData* tuning) {
    profile_ = std::move(profile);
    tuning_ = tuning;
    ForgetRoundStanding();
}

// The event is raised even when the value is unchanged. Assigning the field directly raises
// nothing, so changes that listeners must hear about go through the setter.
void GameData::EliteTargetScore(int value) {
    eliteTargetScore = value;
    OnEliteTargetScoreChange.doAction(value);
}
void GameData::EliteTargetCombo(int value) {
    eliteTargetCombo = value;
    OnEliteTargetComboChange.doAction(value);
}
void GameData::PlayerRemainArrow(int value) {
    playerRemainArrow = value;
    OnPlayerRemainArrow.doAction(value);
}
void GameData::BreakPilesNum(int value) {
    breakPilesNum = value;
    OnBreakPilesNumChange.doAction(value);
}

// ---- The chosen season and round

namespace {

// The mode's list of season records in the profile.
template <typename Seasons>
using SeasonList = Seasons GameRecordData::*;

// The member pointer names the mode's list, which lets one helper serve all three modes; a missing
// profile gives null.
template <typename Seasons>
auto* seasonIn(UserData* profile, SeasonList<Seasons> list, int season) {
    return profile ? RecordAt(profile->recordData.*list, season) : nullptr;
}

template <typename Seasons>
auto* roundIn(UserData* profile, SeasonList<Seasons> list, int season, int round) {
    return profile ? RoundRecordAt(profile->recordData.*list, season, round) : nullptr;
}

}  // namespace

SingleSeasonData* GameData::currentSingleSeason() const {
    return seasonIn(profile(), &GameRecordData::singleSeasonInfo, single_.season);
}
// Uses the season stored with the round, not the one chosen last. With round 7 of season 2 chosen,
// SelectSingleSeason(3) changes the current season, but the current round remains round 7 of
// season 2 until SelectSingleRound is called.
SingleRoundData* GameData::currentSingleRound() const {
    return roundIn(profile(), &GameRecordData::singleSeasonInfo, singleRound_.season, singleRound_.round);
}
DualSeasonData* GameData::currentDualSeason() const {
    return seasonIn(profile(), &GameRecordData::dualSeasonInfo, dual_.season);
}
DualRoundData* GameData::currentDualRound() const {
    return roundIn(profile(), &GameRecordData::dualSeasonInfo, dualRound_.season, dualRound_.round);
}
HuntingSeasonData* GameData::currentHuntingSeason() const {
    return seasonIn(profile(), &GameRecordData::huntingSeasonInfo, hunting_.season);
}
HuntingRoundData* GameData::currentHuntingRound() const {
    return roundIn(profile(), &GameRecordData::huntingSeasonInfo, huntingRound_.season, huntingRound_.round);
}

void GameData::SelectSingleSeason(int seasonNumber) {
    if (!seasonIn(profile(), &GameRecordData::singleSeasonInfo, seasonNumber))
        notHeld("single season", seasonNumber);
    single_.season = seasonNumber;
}
void GameData::SelectSingleRound(int roundNumber) {
    if (!roundIn(profile(), &GameRecordData::singleSeasonInfo, single_.season, roundNumber))
        notHeld("round of the chosen single season numbered", roundNumber);
    // Season and round are stored together, so the round keeps its own season when another one is
    // chosen later.
    singleRound_ = {single_.season, roundNumber};
    // A standing kept by TryRoundLevelUp belongs to the round played before and must not answer
    // for this one.
    ForgetRoundStanding();
}
void GameData::SelectDualSeason(int seasonNumber) {
    if (!seasonIn(profile(), &GameRecordData::dualSeasonInfo, seasonNumber))
        notHeld("duel season", seasonNumber);
    dual_.season = seasonNumber;
}
void GameData::SelectDualRound(int roundNumber) {
    if (!roundIn(profile(), &GameRecordData::dualSeasonInfo, dual_.season, roundNumber))
        notHeld("round of the chosen duel season numbered", roundNumber);
    dualRound_ = {dual_.season, roundNumber};
    ForgetRoundStanding();
}
void GameData::SelectHuntingSeason(int seasonNumber) {
    if (!seasonIn(profile(), &GameRecordData::huntingSeasonInfo, seasonNumber))
        notHeld("hunting season", seasonNumber);
    hunting_.season = seasonNumber;
}
void GameData::SelectHuntingRound(int roundNumber) {
    if (!roundIn(profile(), &GameRecordData::huntingSeasonInfo, hunting_.season, roundNumber))
        notHeld("round of the chosen hunting season numbered", roundNumber);
    huntingRound_ = {hunting_.season, roundNumber};
    ForgetRoundStanding();
}

// The number is read from the record rather than from the stored choice, so a season the profile
// does not hold gives -1.
int GameData::currentSeasonNum() const {
    switch (gameMode) {
        case VelaGameMode::single:
            if (auto* s = currentSingleSeason()) return s->seasonNumber;
            return -1;
        case VelaGameMode::dual:
            if (auto* s = currentDualSeason()) return s->seasonNumber;
            return -1;
        case VelaGameMode::hunting:
            if (auto* s = currentHuntingSeason()) return s->seasonNumber;
            return -1;
        default:
            return -1;
    }
}

int GameData::currentRoundNum() const {
    switch (gameMode) {
        case VelaGameMode::single:
            if (auto* r = currentSingleRound()) return r->roundNumber;
            return -1;
        case VelaGameMode::dual:
            if (auto* r = currentDualRound()) return r->roundNumber;
            return -1;
        case VelaGameMode::hunting:
            if (auto* r = currentHuntingRound()) return r->roundNumber;
            return -1;
        case VelaGameMode::elite:
            // Elite mode has no round records, so the shot count serves as the round number.
            return currentShotCount;
        default:
            return -1;
    }
}

int GameData::currentRoundLevel() const {
    switch (gameMode) {
        case VelaGameMode::single:
            if (auto* r = currentSingleRound()) return r->currentLevel;
            return -1;
        case VelaGameMode::dual:
            if (auto* r = currentDualRound()) return r->currentLevel;
            return -1;
        case VelaGameMode::hunting:
            if (auto* r = currentHuntingRound()) return r->currentLevel;
            return -1;
        default:
            return -1;
    }
}

// ---- Round facts

namespace {

// The content of the current season of a mode that has seasons; null otherwise.
const SeasonOriginalData* scoredSeasonContent(const GameData& g) {
    if (g.gameMode == VelaGameMode::single) {
        auto* s = g.currentSingleSeason();
        return s ? s->GetOriginal() : nullptr;
    }
    if (g.gameMode == VelaGameMode::hunting) {
        auto* s = g.currentHuntingSeason();
        return s ? s->GetOriginal() : nullptr;
    }
    return nullptr;
}

// Duel content is a type of its own, hence a second helper beside scoredSeasonContent. Each gives
// null outside its modes, so callers can try one after the other.
const DualSeasonOrigianlData* duelSeasonContent(const GameData& g) {
    auto* s = g.gameMode == VelaGameMode::dual ? g.currentDualSeason() : nullptr;
    return s ? s->GetOriginal() : nullptr;
}

// A round without an entry in the table counts as one with a still target.
template <typename Stats>
bool movesAt(const Stats& roundStat, int round) {
    auto* stat = RecordAt(roundStat, round);
    return stat && stat->isMovingTarget;
}

}  // namespace

int GameData::GetTargetScore() const {
    const SeasonOriginalData* season = scoredSeasonContent(*this);
    if (!season) return -1;
    // A curve value of 41.2 gives a target of 42, so a whole-number score that reaches the target
    // is never below the curve.
    double score = std::ceil(season->scoreCurve.evaluate(static_cast<float>(currentRoundNum())));
    // Infinity and NaN have no int value, so they are answered with -1 before the cast.
    if (!std::isfinite(score)) return -1;
    // The cap lies just below the largest 32-bit int, 2147483647; casting a larger double would be
    // undefined.
    return score >= 2e9 ? 2000000000 : static_cast<int>(score);
}

int GameData::GetCurrentSeasonRoundSize() const {
    if (const SeasonOriginalData* season = scoredSeasonContent(*this)) return season->roundSize;
    if (const DualSeasonOrigianlData* season = duelSeasonContent(*this)) return season->roundSize;
    return 0;
}

int GameData::GetCurrentRoundClearCount() const {
    switch (gameMode) {
        case VelaGameMode::single:
            if (auto* r = currentSingleRound()) return r->clearCount;
            return 0;
        case VelaGameMode::dual:
            if (auto* r = currentDualRound()) return r->winNumber;
            return 0;
        case VelaGameMode::hunting:
            if (auto* r = currentHuntingRound()) return r->clearCount;
            return 0;
        default:
            return 0;
    }
}

bool GameData::IsBonusRound() const {
    // The mode is tested first because currentRoundNum also returns duel rounds and elite shot
    // counts, which must not count as bonus rounds.
    if (gameMode != VelaGameMode::single && gameMode != VelaGameMode::hunting) return false;
    int round = currentRoundNum();
    // Rounds count from 0, so rounds 4, 9 and 14 are bonus rounds. Without the first test a
    // missing round would pass as well, since -1 + 1 is 0 and divides by 5.
    return round >= 0 && (round + 1) % 5 == 0;
}

// With friendVsType 1 there are three players: seats 0 to 2 start at 0 and seat 3 gets -1. No
// event is raised here.
void GameData::ResetFriendScore() {
    for (int seat = 0; seat < kFriendSeats; ++seat)
        friendGameScore[static_cast<std::size_t>(seat)] = seat < friendVsType + 2 ? 0 : -1;
}

// The first entry of the type wins. The pointer leads into finalOption, so it must not be kept
// across a change to that vector.
const ItemOptionData* GameData::GetFinalOption(ItemOptionType type) const {
    for (const ItemOptionData& option : finalOption)
        if (option.optionType == type) return &option;
    return nullptr;
}

// A missing option counts as 0, so callers can use the result in sums without a check. The cast
// drops any fraction.
int GameData::GetFinalOptionAmt(ItemOptionType type) const {
    const ItemOptionData* option = GetFinalOption(type);
    return option ? static_cast<int>(option->amount) : 0;
}

// Seasonal modes take their curves from the season content and work without tuning; friend and
// elite mode need the attached tuning record. The result is borrowed from either one.
const TargetMoveStat* GameData::GetTargetMoveStat() const {
    if (const SeasonOriginalData* season = scoredSeasonContent(*this)) return &season->targetMoveStat;
    if (const DualSeasonOrigianlData* season = duelSeasonContent(*this)) return &season->targetMoveStat;
    if (!tuning_) return nullptr;
    if (gameMode == VelaGameMode::friend_) return &tuning_->friendTargetMoveStat;
    if (gameMode == VelaGameMode::elite) return &tuning_->eliteTargetMoveStat;
    return nullptr;
}

bool GameData::IsMoveTargetRound() const {
    if (const SeasonOriginalData* season = scoredSeasonContent(*this))
        return movesAt(season->roundStat, currentRoundNum());
    if (const DualSeasonOrigianlData* season = duelSeasonContent(*this))
        return movesAt(season->roundStat, currentRoundNum());
    // In friend mode this is a setting in the profile, the same for every turn; without a profile
    // the target stays still.
    if (gameMode == VelaGameMode::friend_) return profile_ && profile_->friendGameData.movementFlag;
    // The count is of shots already taken, so 4 and 9 make the fifth and tenth shots the moving
    // ones.
    if (gameMode == VelaGameMode::elite) return currentShotCount > 0 && (currentShotCount + 1) % 5 == 0;
    return false;
}

}  // namespace game
