/*
 * Raises a round by one level when its requirement is met and sets the goal for the next. The
 * LevelUp overloads share one order: test, raise the level, renew the goal or counter, then
 * finishLevelUp, which caps the level and advances achievements. That last step counts top rounds
 * in the season's own list, so the round passed in has to be an element of it for its new level to
 * count.
 */
#include "game/match/RoundLevelUp.h"

#include <cstddef>

#include "game/content/AppData.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/MatchAchievements.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"

namespace game {

namespace {

constexpr int kTopLevel = 9;

template <typename Season>
int roundSizeOf(const Season& season) {
    // The content's figure comes first; a season without content falls back to the length of its
    // record list.
    const auto* content = season.GetOriginal();
    return content ? static_cast<int>(content->roundSize) : static_cast<int>(season.roundInfo.size());
}

template <typename Season>
int shotCountOf(const Season& season) {
    const auto* content = season.GetOriginal();
    return content ? static_cast<int>(content->shotCount) : 0;
}

// The end every level-up shares, once the level has been raised: a level past the top falls
// back to it and answers false; reaching the top and filling the season with top rounds
// (`topRoundsWanted` of them) advance their achievements.
template <typename Round, typename Season>
bool finishLevelUp(Round& round, const Season& season, int topRoundsWanted) {
    // The caller has already raised the level, so 10 here means the round stood at 9. It goes back
    // to 9 and returns before the achievements, which therefore do not advance again for a round
    // already at the top.
    if (round.currentLevel >= kTopLevel + 1) {
        round.currentLevel = kTopLevel;
        return false;
    }
    if (round.currentLevel == kTopLevel) AdvanceAchievement("start_expert");
    int topRounds = 0;
    for (const auto& r : season.roundInfo)
        topRounds += r.currentLevel == kTopLevel ? 1 : 0;
    if (topRounds >= topRoundsWanted) AdvanceAchievement("experts_efforts");
    return true;
}

// All rounds but the bonus rounds, when the season has a multiple of 5 rounds.
int playedRounds(int roundSize) {
    // Integer division: 20 rounds leave 16, and 12 rounds leave 10.
    return roundSize - roundSize / 5;
}

}  // namespace

bool LevelUp(SingleRoundData& round, const SingleSeasonData& season) {
    if (round.GetClearMissionCount() < 3) return false;
    ++round.currentLevel;
    // Drawn for the raised level before the cap is applied, so a round at 9 asks for the missions
    // of level 10 and then returns to 9.
    round.missonInfo = SingleRoundData::GenerateMisison(round.currentLevel, shotCountOf(season));
    return finishLevelUp(round, season, playedRounds(roundSizeOf(season)));
}

int WinsToRise(const AppData& tuning, int level) {
    if (level < 0 || static_cast<std::size_t>(level) >= tuning.reqWinPerLevel.size()) return -1;
    return tuning.reqWinPerLevel[static_cast<std::size_t>(level)];
}

bool HasWinsToRise(const DualRoundData& round, const AppData& tuning) {
    const int needed = WinsToRise(tuning, round.currentLevel);
    // The -1 for a missing entry must be ruled out first, as any win count would satisfy it.
    return needed >= 0 && round.winNumber >= needed;
}

bool LevelUp(DualRoundData& round, const DualSeasonData& season, const AppData& tuning) {
    if (!HasWinsToRise(round, tuning)) return false;
    ++round.currentLevel;
    round.winNumber = 0;
    // A duel season asks for all its rounds but one at the top: 9 of 10.
    return finishLevelUp(round, season, roundSizeOf(season) - 1);
}

bool IsClearMission(const HuntingRoundData& round) {
    // Keeps a hunting round from rising past 9, so the fallback in finishLevelUp does not come
    // into play for it.
    if (round.currentLevel > kTopLevel - 1) return false;
    return round.lastBullseyeCount >= round.missionNumber;
}

bool LevelUp(HuntingRoundData& round, const HuntingSeasonData& season, const AppData& tuning) {
    if (!IsClearMission(round)) return false;
    ++round.currentLevel;
    round.lastBullseyeCount = 0;
    // Uses the level just raised, so the increment has to come first.
    round.missionNumber = HuntingRoundData::GenerateMisison(tuning.huntingMissionCountRatioPerLevel,
                                                            round.currentLevel, shotCountOf(season));
    return finishLevelUp(round, season, playedRounds(roundSizeOf(season)));
}

}  // namespace game
