/*
 * Decides from the current round's position, the next round's unlock flag and the judge's result
 * whether a next round can be offered. The functions taking a const GameData only read; the two
 * taking a non-const argument may call TryUnlockNextRound, so asking them can change the match
 * data. Round numbers count from 0 within the season.
 */
#include "game/screens/NextRound.h"

#include "game/match/DataClass.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"

namespace game {

namespace {

constexpr int kDuelWon = 1;  // the duel's judge: the player won the match

template <typename Season, typename Round>
bool nextOpen(const Season* season, int round, eng::Protected<bool> Round::*flag) {
    // With 8 rounds, round 6 reads the flag of round 7, while round 7 has no successor and gives
    // false, as do a negative round and a null season.
    if (!season || round < 0 || round + 1 >= static_cast<int>(season->roundInfo.size())) return false;
    return season->roundInfo[static_cast<std::size_t>(round) + 1].*flag;
}

}  // namespace

bool IsLastRoundOfSeason(const GameData& g) {
    return g.currentRoundNum() + 1 >= g.GetCurrentSeasonRoundSize();
}

bool IsNextRoundUnlocked(const GameData& g) {
    const int round = g.currentRoundNum();
    switch (g.gameMode) {
        case VelaGameMode::single:
            return nextOpen(g.currentSingleSeason(), round, &SingleRoundData::isUnlock);
        case VelaGameMode::hunting:
            return nextOpen(g.currentHuntingSeason(), round, &HuntingRoundData::isUnlock);
        case VelaGameMode::dual:
            return nextOpen(g.currentDualSeason(), round, &DualRoundData::isUnlocked);
        default:
            return false;
    }
}

bool RoundResultOffersNext(DataClass& data) {
    GameData& g = data.gameData;
    if (g.gameMode == VelaGameMode::dual) {
        if (IsLastRoundOfSeason(g)) return g.TryUnlockNextRound();
        // The order matters: an open round answers before TryUnlockNextRound is reached, and a
        // closed one is tried only after a win.
        return IsNextRoundUnlocked(g) || (data.JudgedShotResult() == kDuelWon && g.TryUnlockNextRound());
    }
    if (IsLastRoundOfSeason(g)) return false;
    return IsNextRoundUnlocked(g) || (data.JudgedShotResult() == DataClass::kCleared && g.TryUnlockNextRound());
}

bool BonusResultOffersNext(GameData& g) {
    if (g.gameMode != VelaGameMode::single && g.gameMode != VelaGameMode::hunting) return false;
    if (IsLastRoundOfSeason(g)) return g.TryUnlockNextRound();
    // No judged result is asked for here, so a closed next round is tried at once.
    return IsNextRoundUnlocked(g) || g.TryUnlockNextRound();
}

bool DuelGameOverOffersNext(const GameData& g) {
    return !IsLastRoundOfSeason(g) && IsNextRoundUnlocked(g);
}

}  // namespace game
