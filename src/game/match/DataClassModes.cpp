// What the duel, friend and hunting machines call between shots: duel sets, friend ends and the
// hunting round's bullseye counter.

#include "game/match/DataClass.h"
#include "game/match/MatchSeams.h"
#include "game/profile/HuntingSeasonData.h"

namespace game {

namespace {
constexpr int kShotsPerSet = 3;
constexpr int kSetWin = 2;  // set points for a set won; a drawn set gives 1 to each
}  // namespace

void DataClass::ResetSetData() {
    // Set points, match totals and bullseyes carry over from set to set.
    gameData.playerData.ResetScore(kShotsPerSet, false);
    gameData.rivalData.ResetScore(kShotsPerSet, false);
    gameData.currentShotCount = 0;
}

void DataClass::EndDualSet() {
    GameData& g = gameData;
    switch (g.GetDualSetWinner()) {
        case 1:
            g.playerData.setScore += kSetWin;
            break;
        case 2:
            g.rivalData.setScore += kSetWin;
            break;
        default:
            g.playerData.setScore += 1;
            g.rivalData.setScore += 1;
            break;
    }
    if (MatchBoards* boards = MatchBoards::current()) boards->UpdateDuelSetScore();
    g.playerData.UpdateAllSetTotalScore(GameData::kDuelBullseyeScore);
    g.rivalData.UpdateAllSetTotalScore(GameData::kDuelBullseyeScore);
}

void DataClass::AllFriendShoted() {
    ++gameData.currentShotCount;
    gameData.currentFriendTurn = 0;
}

void DataClass::HuntingMissionReset() {
    if (HuntingRoundData* round = gameData.currentHuntingRound()) round->lastBullseyeCount = 0;
}

}  // namespace game
