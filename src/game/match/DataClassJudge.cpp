// Judging the last shot, by mode, and the achievements a won round or match advances.

#include <cmath>
#include <string>

#include "engine/scene/Transform.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/DataClass.h"
#include "game/match/MatchAchievements.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

constexpr int kBonusShots = 3;
constexpr int kBonusCansToClear = 10;
constexpr int kFriendEnds = 5;
constexpr int kEliteHit = 9;  // an elite shot worse than this ends the game
constexpr int kSeasonAchievements = 5;

// A won round or match at an effective distance (target depth less the range of the gear,
// rounded up) of 10, 20 or 30 and more.
void advanceDistanceAchievements(const GameData& g) {
    // Without a target there is no distance, and none of the three achievements advances.
    const eng::Transform* target = g.currentTarget.get();
    if (!target) return;
    // A target at depth 24.3 with a range option of 5 gives ceil(19.3) = 20, which advances the
    // first two achievements; 30 or more advances all three.
    double d =
        std::ceil(static_cast<double>(target->position().z) - g.GetFinalOptionAmt(ItemOptionType::Range));
    if (d >= 10) AdvanceAchievement("orbit_analysis");
    if (d >= 20) AdvanceAchievement("hawk_eye");
    if (d >= 30) AdvanceAchievement("archer_miracle");
}

// The judge single and hunting rounds share: shots left, then the target score.
int judgeScored(const GameData& g, const SeasonOriginalData& season, int total, bool advance) {
    // The count already includes the shot being judged, because ShotArrow raises it on release.
    // With a shotCount of 10, no arrows left after shot 9 gives kOutOfArrows, but after shot 10
    // only the score matters, even with no arrows left.
    if (g.currentShotCount < season.shotCount)
        return g.PlayerRemainArrow() <= 0 ? DataClass::kOutOfArrows : DataClass::kGoOn;
    // Reaching the target score exactly clears the round.
    if (total < g.GetTargetScore()) return DataClass::kFailed;
    if (advance) advanceDistanceAchievements(g);
    return DataClass::kCleared;
}

// Lets callers cover a missing season and missing content with a single null test.
template <typename Season>
const auto* contentOf(const Season* season) {
    return season ? season->GetOriginal() : nullptr;
}

}  // namespace

int DataClass::JudgeShotResult() {
    return judge(true);
}

// Reads the live counters, so it repeats the machine's answer only until a reset or the next shot
// changes them.
int DataClass::JudgedShotResult() const {
    return judge(false);
}

int DataClass::judge(bool advance) const {
    switch (gameData.gameMode) {
        case VelaGameMode::single:
            return judgeSingle(advance);
        case VelaGameMode::hunting:
            return judgeHunting(advance);
        case VelaGameMode::dual:
            return judgeDual(advance);
        case VelaGameMode::friend_:
            return judgeFriend();
        case VelaGameMode::elite:
            return judgeElite();
    }
    // Reached only when gameMode holds none of the listed values.
    return 0;
}

int DataClass::judgeSingle(bool advance) const {
    const GameData& g = gameData;
    const SingleSeasonOrigianlData* season = contentOf(g.currentSingleSeason());
    if (!season) return kGoOn;
    int result = judgeScored(g, *season, g.playerData.GetTotalScore(GameData::kSingleBullseyeScore), advance);
    // Round numbers start at 0: in a season of 12 rounds, only clearing round 11 goes on to the
    // season achievement.
    if (!advance || result != kCleared || g.currentRoundNum() < season->roundSize - 1) return result;
    int number = g.currentSeasonNum();
    // Season numbers start at 0 as well, while achievement names start at 1: season 2 advances
    // "season_3", and season 5 has none.
    if (number >= 0 && number < kSeasonAchievements)
        AdvanceAchievement("season_" + std::to_string(number + 1));
    return result;
}

int DataClass::judgeHunting(bool advance) const {
    const GameData& g = gameData;
    const HuntingSeasonOriginalData* season = contentOf(g.currentHuntingSeason());
    if (!season) return kGoOn;
    // Follows the single-round rule, but the total comes from playerAnimalData and no season
    // achievement is advanced.
    return judgeScored(g, *season, g.playerAnimalData.GetTotalScore(GameData::kSingleBullseyeScore), advance);
}

int DataClass::judgeDual(bool advance) const {
    const GameData& g = gameData;
    int outcome = g.DualMatchOutcome();
    // The result is settled by now; the rest only feeds achievements.
    if (!advance) return outcome;
    bool wonOnPoints = g.playerData.setScore >= 4 && g.rivalData.setScore <= 3;
    const DualSeasonOrigianlData* season = contentOf(g.currentDualSeason());
    if (!wonOnPoints && season && g.currentRoundNum() >= season->roundSize - 1)
        AdvanceAchievement("beating_rivalry");
    // A match won in the shoot-off is a won match as well.
    if (outcome == 1) {
        advanceDistanceAchievements(g);
        AdvanceAchievement("first_win");
    }
    return outcome;
}

int DataClass::judgeFriend() const {
    const GameData& g = gameData;
    // With a friendVsType of 1, turns 0 and 1 answer 0 and turn 2 completes the end.
    if (g.currentFriendTurn < g.friendVsType + 1) return 0;
    // currentShotCount holds the ends finished before this one, since AllFriendShoted raises it
    // afterwards. Values 0 to 3 mean more ends follow; at 4 the fifth end has just been shot and
    // the game is over.
    return g.currentShotCount < kFriendEnds - 1 ? 1 : 2;
}

// The shot is scored on the duel scale: 9 counts as a hit and 8 as a miss. Here 1 is the losing
// answer, while in a duel it means won.
int DataClass::judgeElite() const {
    return ScoreData::GetScoreByDist(gameData.currenHitDistance, GameData::kDuelBullseyeScore) < kEliteHit
               ? 1
               : 0;
}

int DataClass::judgeShotBonusResult() {
    // Three shots are needed before any verdict: 12 cans broken in two shots still answer 0, and
    // the third shot then answers 1.
    if (gameData.currentShotCount < kBonusShots) return 0;
    return gameData.totalBreakPilesNum >= kBonusCansToClear ? 1 : 2;
}

}  // namespace game
