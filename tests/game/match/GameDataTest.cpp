/*
 * Checks the match rules in the shared game data: wind, round and season numbers, unlocking, final
 * and best scores, duel outcomes and field availability. A test usually puts a mode, season and
 * round into g through the choose helpers, then writes player scores or profile records directly
 * and asks g for the result. g works on the same records that profile() exposes, so a level or an
 * unlock written there changes what g answers next. The choice has to come first, because round
 * numbers, targets and scores are all read through the mode in force.
 */
#include <cmath>
#include <stdexcept>

#include "MatchTestSupport.h"
#include "game/content/RivalOriginalData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/SeasonWind.h"

namespace {

using game::VelaGameMode;
using match_test::MatchTest;

using GameDataTest = MatchTest;

// ---- The wind

TEST(SeasonWind, KeepsOneDecimalTowardsZeroAndBlowsToEitherSide) {
    // Both ends of the range are equal, so the strength is fixed at 2.37 and only the side is left
    // to chance. Cutting to one decimal gives 2.3, where rounding would give 2.4.
    game::RangeCurve steady(eng::Curve::constant(2.37f), eng::Curve::constant(2.37f));
    // Cutting towards zero turns -0.05 into 0, while rounding down would turn it into -0.1.
    game::RangeCurve calm(eng::Curve::constant(-0.05f), eng::Curve::constant(-0.05f));
    eng::Rng::seedShared(7);
    int left = 0;
    for (int i = 0; i < 200; ++i) {
        float w = game::WindFromCurve(steady, 3);
        ASSERT_FLOAT_EQ(std::fabs(w), 2.3f);
        left += w < 0 ? 1 : 0;
        ASSERT_EQ(game::WindFromCurve(calm, 3), 0.0f);
    }
    // An even chance puts about 100 of the 200 draws on the left, so these bounds catch a wind
    // that leans to one side without asking for an exact split.
    EXPECT_GT(left, 50);
    EXPECT_LT(left, 150);
}

TEST_F(GameDataTest, EachModeDrawsItsOwnWindAndAnnouncesIt) {
    int announced = 0;
    match_test::listen(g.OnWindChange, [&] { ++announced; });

    chooseSingle(0, 4);  // a bonus round: no wind
    // A leftover strength is planted so that the checks see the reset clear it, not merely find it
    // at zero.
    g.currentWindStrength = 5.0f;
    EXPECT_EQ(g.ResetWindStrength(), 0.0f);
    EXPECT_EQ(g.currentWindStrength, 0.0f);

    chooseSingle(0, 0);  // season 0 starts between 0 and 1
    for (int i = 0; i < 50; ++i) {
        g.ResetWindStrength();
        float w = g.currentWindStrength;
        ASSERT_LE(std::fabs(w), 1.0f);
        // Ten times the strength must be a whole number: 0.7 gives 7 and passes, 0.73 gives 7.3
        // and fails.
        ASSERT_FLOAT_EQ(w * 10, std::round(w * 10));
    }

    chooseMode(VelaGameMode::friend_);
    profile().friendGameData.windStrength = 0;
    for (int i = 0; i < 20; ++i) {
        g.ResetWindStrength();
        ASSERT_EQ(g.currentWindStrength, 0.0f);
    }
    // The friend setting gives a band and not one strength: 3 allows 3 to 6 on either side, while
    // 0 above means no wind at all.
    profile().friendGameData.windStrength = 3;
    bool sawLeft = false, sawRight = false;
    for (int i = 0; i < 100; ++i) {
        g.ResetWindStrength();
        float w = g.currentWindStrength;
        ASSERT_TRUE((w >= 3 && w <= 6) || (w >= -6 && w <= -3)) << w;
        (w < 0 ? sawLeft : sawRight) = true;
    }
    EXPECT_TRUE(sawLeft && sawRight);

    chooseMode(VelaGameMode::elite);
    g.ResetWindStrength();
    EXPECT_EQ(g.currentWindStrength, 0.0f);
    // One bonus round, 50 season draws, 20 calm and 100 windy friend draws and one elite reset
    // make 172. Resets that end at zero are therefore announced too.
    EXPECT_EQ(announced, 1 + 50 + 20 + 100 + 1);
}

// ---- Round facts

TEST_F(GameDataTest, RoundAndSeasonNumbersMeanSomethingOnlyWhereTheModeHasThem) {
    EXPECT_EQ(g.currentRoundNum(), -1);  // nothing chosen yet
    EXPECT_EQ(g.GetTargetScore(), -1);
    chooseSingle(1, 7);
    EXPECT_EQ(g.currentSeasonNum(), 1);
    EXPECT_EQ(g.currentRoundNum(), 7);
    EXPECT_EQ(g.GetCurrentSeasonRoundSize(), 30);
    EXPECT_GT(g.GetTargetScore(), 0);
    chooseMode(VelaGameMode::elite);
    // Elite has no season, so the shot count serves as its round number, while the season and the
    // target answer -1 and the season size 0.
    g.currentShotCount = 6;
    EXPECT_EQ(g.currentRoundNum(), 6);
    EXPECT_EQ(g.currentSeasonNum(), -1);
    EXPECT_EQ(g.GetTargetScore(), -1);
    EXPECT_EQ(g.GetCurrentSeasonRoundSize(), 0);
    chooseMode(VelaGameMode::friend_);
    EXPECT_EQ(g.currentRoundNum(), -1);
    // Selecting throws on a bad index; it neither clamps the index nor quietly keeps the old
    // choice.
    EXPECT_THROW(g.SelectSingleSeason(99), std::out_of_range);
    EXPECT_THROW(g.SelectDualRound(30), std::out_of_range);
}

// Rounds count from 0, so the fifth, tenth and fifteenth are 4, 9 and 14. Round 5 is the sixth and
// an ordinary one.
TEST_F(GameDataTest, EveryFifthSeasonRoundIsABonusRoundButNeverInADuel) {
    for (int round : {4, 9, 14, 29}) {
        chooseSingle(0, round);
        EXPECT_TRUE(g.IsBonusRound()) << round;
        chooseHunting(0, round);
        EXPECT_TRUE(g.IsBonusRound()) << round;
        chooseDuel(0, round);
        EXPECT_FALSE(g.IsBonusRound()) << round;
    }
    chooseSingle(0, 0);
    EXPECT_FALSE(g.IsBonusRound());
    chooseSingle(0, 5);
    EXPECT_FALSE(g.IsBonusRound());
}

// Type 1 seats three players and type 2 four. An empty seat needs -1 because 0 is the score of a
// player who has not scored yet.
TEST_F(GameDataTest, FriendSeatsWithoutAPlayerHoldMinusOne) {
    g.friendVsType = 1;
    g.ResetFriendScore();
    EXPECT_EQ(g.friendGameScore, (std::array<int, 4>{0, 0, 0, -1}));
    g.friendVsType = 2;
    g.ResetFriendScore();
    EXPECT_EQ(g.friendGameScore, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(GameDataTest, TheTargetMovesByTheSeasonsRoundsTheFriendFieldOrEveryFifthEliteShot) {
    chooseSingle(0, 15);  // the content's first moving round of season 0
    EXPECT_TRUE(g.IsMoveTargetRound());
    chooseSingle(0, 14);
    EXPECT_FALSE(g.IsMoveTargetRound());
    // Addresses are compared, so the result must be the season's own content record and not a copy
    // with equal values.
    EXPECT_EQ(g.GetTargetMoveStat(), &g.currentSingleSeason()->GetOriginal()->targetMoveStat);

    chooseMode(VelaGameMode::friend_);
    EXPECT_FALSE(g.IsMoveTargetRound());
    profile().friendGameData.movementFlag = true;
    EXPECT_TRUE(g.IsMoveTargetRound());
    EXPECT_EQ(g.GetTargetMoveStat(), &data->appData.friendTargetMoveStat);

    chooseMode(VelaGameMode::elite);
    // The shot count plus one must divide by five: 4 gives 5 and moves the target, while 0, 5 and
    // 10 do not.
    for (int shots : {0, 1, 3, 5, 8, 10}) {
        g.currentShotCount = shots;
        EXPECT_FALSE(g.IsMoveTargetRound()) << shots;
    }
    for (int shots : {4, 9, 14}) {
        g.currentShotCount = shots;
        EXPECT_TRUE(g.IsMoveTargetRound()) << shots;
    }
    EXPECT_EQ(g.GetTargetMoveStat(), &data->appData.eliteTargetMoveStat);
}

// The 14 and the 15 count as bullseyes and the 9 does not, which makes 2. The count is on the
// round record right after the shots, with no closing step in between.
TEST_F(GameDataTest, AHuntingBullseyeCountsTowardsTheRoundsMissionAtOnce) {
    chooseHunting(0, 2);
    g.playerAnimalData.SetScore(14);
    g.playerAnimalData.SetScore(9);
    g.playerAnimalData.SetScore(15);
    EXPECT_EQ(g.currentHuntingRound()->lastBullseyeCount, 2);
}

// ---- Moving on

TEST_F(GameDataTest, TheNextRoundIsTheNextOfTheSeasonThenTheFirstOfTheNextSeason) {
    auto& seasons = profile().recordData.singleSeasonInfo;
    chooseSingle(0, 3);
    g.NextSingleRound();
    EXPECT_EQ(g.currentRoundNum(), 4);
    EXPECT_TRUE(seasons[0].roundInfo[4].isUnlock);

    chooseSingle(0, 29);
    // The season must still be locked here, or the unlock check after the move would prove
    // nothing.
    ASSERT_FALSE(seasons[1].isUnlock);
    g.NextSingleRound();
    EXPECT_EQ(g.currentSeasonNum(), 1);
    EXPECT_EQ(g.currentRoundNum(), 0);
    EXPECT_TRUE(seasons[1].isUnlock);
    EXPECT_TRUE(seasons[1].roundInfo[0].isUnlock);
}

// OpenNext only unlocks and leaves the selection alone, whereas Next also moves to the round. Past
// round 29 the unlock falls on the next season.
TEST_F(GameDataTest, OpeningTheNextRoundUnlocksWithoutMovingAndFailsAfterTheLastSeason) {
    auto& seasons = profile().recordData.dualSeasonInfo;
    chooseDuel(0, 10);
    EXPECT_TRUE(g.OpenNextDualRound());
    EXPECT_TRUE(seasons[0].roundInfo[11].isUnlocked);
    EXPECT_EQ(g.currentRoundNum(), 10);

    chooseDuel(0, 29);
    EXPECT_TRUE(g.OpenNextDualRound());
    EXPECT_TRUE(seasons[1].isUnlock);
    EXPECT_EQ(g.currentSeasonNum(), 0);

    int last = static_cast<int>(profile().recordData.singleSeasonInfo.size()) - 1;
    chooseSingle(last, 29);
    EXPECT_FALSE(g.OpenNextSingleRound());
    // With no season left the move does nothing, so the selection stays on the last round instead
    // of running off the list.
    g.NextSingleRound();
    EXPECT_EQ(g.currentSeasonNum(), last);
    EXPECT_EQ(g.currentRoundNum(), 29);
}

TEST_F(GameDataTest, OnlyAnUnlockThatChangesARecordIsAnnounced) {
    int unlocks = 0;
    match_test::listen(g.OnRecordUnlock, [&] { ++unlocks; });
    chooseSingle(0, 0);
    EXPECT_TRUE(g.OpenNextSingleRound());
    EXPECT_EQ(unlocks, 1);
    // The result says that the next round is open, not that this call opened it, so it is true
    // again without a second announcement.
    EXPECT_TRUE(g.OpenNextSingleRound());  // round 1 is open already
    g.NextSingleRound();
    EXPECT_EQ(unlocks, 1);
    g.NextSingleRound();  // round 2
    EXPECT_EQ(unlocks, 2);
}

TEST_F(GameDataTest, TheNextRoundOpensOnlyForAWinABonusRoundOrALevelledRound) {
    auto& rounds = profile().recordData.singleSeasonInfo[0].roundInfo;
    chooseSingle(0, 2);
    g.playerData.ResetScore(10, true);
    g.playerData.SetScore(0.5f);  // 5 points, far below the target
    EXPECT_FALSE(g.TryUnlockNextRound());
    EXPECT_FALSE(rounds[3].isUnlock);
    // A level above 0 opens the next round even though the current score still misses the target.
    rounds[2].currentLevel = 1;
    EXPECT_TRUE(g.TryUnlockNextRound());
    EXPECT_TRUE(rounds[3].isUnlock);

    chooseSingle(0, 4);  // bonus round, whatever the cans
    EXPECT_TRUE(g.TryUnlockNextRound());
    EXPECT_TRUE(rounds[5].isUnlock);

    chooseSingle(0, 6);
    g.playerData.ResetScore(10, true);
    for (int i = 0; i < 10; ++i)
        g.playerData.SetScore(0.0f);  // 100, above any target
    EXPECT_TRUE(g.TryUnlockNextRound());
    EXPECT_TRUE(rounds[7].isUnlock);

    // A duel goes by sets won: 2 against 4 keeps the next round shut, 5 against 3 opens it.
    chooseDuel(0, 0);
    g.playerData.setScore = 2;
    g.rivalData.setScore = 4;
    EXPECT_FALSE(g.TryUnlockNextRound());
    g.playerData.setScore = 5;
    g.rivalData.setScore = 3;
    EXPECT_TRUE(g.TryUnlockNextRound());
    EXPECT_TRUE(profile().recordData.dualSeasonInfo[0].roundInfo[1].isUnlocked);

    chooseMode(VelaGameMode::elite);
    EXPECT_FALSE(g.TryUnlockNextRound());
}

// ---- Scores

TEST_F(GameDataTest, TheFinalScoreAppliesTheLevelsMultiplierToTheTotalAndTheBullseyes) {
    chooseSingle(0, 1);
    g.playerData.ResetScore(10, true);
    g.playerData.SetScore(0.02f);  // bullseye, 10
    g.playerData.SetScore(0.15f);  // 9
    g.playerData.SetScore(2.0f);   // miss
    // The shots give 10 + 9 + 0 = 19, and the one bullseye adds 10 more.
    EXPECT_EQ(g.GetFinalScore(), 29);

    auto& round = *g.currentSingleRound();
    round.currentLevel = 3;  // x 1.3: 1.3 x 29 = 37.7
    // The fraction is dropped, not rounded, or 37.7 would come out as 38.
    EXPECT_EQ(g.GetFinalScore(), 37);
    g.playerData.ResetScore(10, true);
    for (int i = 0; i < 10; ++i)
        g.playerData.SetScore(0.05f);   // ten 10s
    // Hits at 0.05 score 10 but are no bullseyes, so the sum is 1.3 x 100. A product landing a
    // hair under 130 must not be cut to 129.
    EXPECT_EQ(g.GetFinalScore(), 130);  // not 129

    round.currentLevel = 9;  // x 2.5, and 100 more once the three missions are met
    EXPECT_EQ(g.GetFinalScore(), 250);
    for (auto& mission : round.missonInfo)
        mission.isClear = true;
    // The mission bonus is added after the multiplier: 250 + 100. Multiplied with the rest it
    // would add 250.
    EXPECT_EQ(g.GetFinalScore(), 350);

    chooseMode(VelaGameMode::friend_);
    EXPECT_EQ(g.GetFinalScore(), 0);
}

TEST_F(GameDataTest, DuelAndHuntingFinalScoresUseTheirOwnTotals) {
    chooseDuel(0, 0);
    g.playerData.allSetTotalScore = 61;
    g.playerData.bullsEyeCount = 2;
    // The total over all sets counts here, plus 10 for each bullseye: 61 + 2 x 10 = 81.
    EXPECT_EQ(g.GetFinalScore(), 81);

    chooseHunting(0, 0);
    auto& round = *g.currentHuntingRound();
    g.playerAnimalData.ResetScore(10, true);
    g.playerAnimalData.isBonusStarted = true;  // bonus points are not part of it
    g.playerAnimalData.SetScore(14);
    g.playerAnimalData.SetScore(8);
    // 14 + 8 = 22, and the 14 is a bullseye worth 10 more.
    EXPECT_EQ(g.GetFinalScore(), 32);
    round.currentLevel = 9;
    round.missionNumber = 1;
    EXPECT_EQ(g.GetFinalScore(), 180);  // 2.5 x 32, and 100 with the mission met
    round.missionNumber = 2;
    EXPECT_EQ(g.GetFinalScore(), 80);
}

// In a bonus round the best score is the number of broken piles, and the later 9 must not replace
// the 12. In an ordinary round it comes from the player's points: a hit at 0.3 scores 7.
TEST_F(GameDataTest, TheBestScoreKeepsTheHigherResultAndCountsCansInABonusRound) {
    chooseSingle(0, 4);
    g.totalBreakPilesNum = 12;
    g.SetRoundBestScore();
    EXPECT_EQ(g.currentSingleRound()->bestScore, 12);
    g.totalBreakPilesNum = 9;
    g.SetRoundBestScore();
    EXPECT_EQ(g.currentSingleRound()->bestScore, 12);

    chooseSingle(0, 0);
    g.playerData.ResetScore(10, true);
    g.playerData.SetScore(0.3f);
    g.SetRoundBestScore();
    EXPECT_EQ(g.currentSingleRound()->bestScore, 7);
}

// ---- The duel

TEST_F(GameDataTest, TheRoundsRivalAndWhereItsArrowLandsComeFromTheSeason) {
    EXPECT_EQ(g.GetCurrentRivalData(), nullptr);
    EXPECT_EQ(g.GetCurrentRivalFireDist(), 2.0f);  // no duel: a miss

    chooseDuel(0, 0);
    ASSERT_NE(g.GetCurrentRivalData(), nullptr);
    EXPECT_EQ(g.GetCurrentRivalData()->id, "rv01");
    // Each landing distance is drawn at random, so the bounds are tested over many draws and not
    // on a single one.
    for (int i = 0; i < 200; ++i) {  // tier 0.1 to 0.3: rings 0 to 7
        float d = g.GetCurrentRivalFireDist();
        ASSERT_GE(d, 0.25f);
        ASSERT_LE(d, 1.0f);
    }
    chooseDuel(2, 29);
    g.currentDualRound()->currentLevel = 9;  // tier 0.93 and more, clamped to 1
    for (int i = 0; i < 200; ++i) {
        float d = g.GetCurrentRivalFireDist();
        ASSERT_GE(d, 0.02f);
        ASSERT_LE(d, 0.3f);
    }
}

// The winner is 1 for the player, 2 for the rival and 0 for a tie. The rival goes from 10 to 12,
// which ties, and then to 13, which wins.
TEST_F(GameDataTest, ASetGoesToTheHigherTotalWithDuelBullseyesWorthTwelve) {
    g.playerData.SetScore(0.0f);  // 12
    g.rivalData.SetScore(0.05f);  // 10
    EXPECT_EQ(g.GetDualSetWinner(), 1);
    g.rivalData.SetScore(0.85f);  // 2 more
    EXPECT_EQ(g.GetDualSetWinner(), 0);
    g.rivalData.SetScore(0.95f);
    EXPECT_EQ(g.GetDualSetWinner(), 2);
}

// ---- Fields

TEST_F(GameDataTest, AFieldIsAvailableOnceAnySeasonPlayedOnItIsUnlocked) {
    EXPECT_TRUE(g.IsBgAvailable("bg01"));
    EXPECT_FALSE(g.IsBgAvailable("bg02"));
    profile().recordData.singleSeasonInfo[1].isUnlock = true;
    EXPECT_TRUE(g.IsBgAvailable("bg02"));
    // An id that no season uses is reported as unavailable and raises no error.
    EXPECT_FALSE(g.IsBgAvailable("bg99"));
    // Single season 2 and duel season 1 are still locked, but the open first hunting season
    // is played on the same field.
    ASSERT_TRUE(profile().recordData.huntingSeasonInfo[0].isUnlock);
    ASSERT_FALSE(profile().recordData.singleSeasonInfo[2].isUnlock);
    EXPECT_TRUE(g.IsBgAvailable("bg03"));
    EXPECT_FALSE(g.IsBgAvailable("bg04")) << "single season 3 and hunting season 1 are locked";
}

}  // namespace
