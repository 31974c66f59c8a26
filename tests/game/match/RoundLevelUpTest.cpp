/*
 * Tests when a round rises a level and what follows from it. Single rounds rise by cleared
 * missions, duel rounds by wins and hunting rounds by bullseyes, and each kind starts its progress
 * afresh at the new level. Level 9 is the top, and enough top rounds in a season advance a further
 * achievement. LevelUp therefore takes the season along with the round, and the tests fill the
 * season's other rounds by hand before the deciding call.
 */
#include "MatchTestSupport.h"
#include "game/match/RoundLevelUp.h"

namespace {

using match_test::MatchTest;

using LevelUpTest = MatchTest;

void clearAll(game::SingleRoundData& round) {
    for (auto& mission : round.missonInfo)
        mission.isClear = true;
}

TEST_F(LevelUpTest, ASingleRoundRisesWithAllThreeMissionsAndDrawsThreeNewOnes) {
    auto& season = profile().recordData.singleSeasonInfo[0];
    auto& round = season.roundInfo[2];
    round.missonInfo[0].isClear = true;
    round.missonInfo[1].isClear = true;
    // Two cleared missions out of three leave the level at 0.
    EXPECT_FALSE(game::LevelUp(round, season));
    EXPECT_EQ(round.currentLevel, 0);

    clearAll(round);
    EXPECT_TRUE(game::LevelUp(round, season));
    EXPECT_EQ(round.currentLevel, 1);
    ASSERT_EQ(round.missonInfo.size(), 3u);
    EXPECT_EQ(round.GetClearMissionCount(), 0);
    // The three new missions must differ from each other, so each pair is compared.
    EXPECT_NE(round.missonInfo[0].id, round.missonInfo[1].id);
    EXPECT_NE(round.missonInfo[1].id, round.missonInfo[2].id);
    EXPECT_NE(round.missonInfo[0].id, round.missonInfo[2].id);
    EXPECT_TRUE(achievements.advanced.empty());
}

TEST_F(LevelUpTest, TheTopLevelIsNineAndReachingItCounts) {
    auto& season = profile().recordData.singleSeasonInfo[0];
    auto& round = season.roundInfo[0];
    round.currentLevel = 8;
    clearAll(round);
    EXPECT_TRUE(game::LevelUp(round, season));
    EXPECT_EQ(round.currentLevel, 9);
    EXPECT_EQ(achievements.count("start_expert"), 1);

    clearAll(round);
    // At the top the call returns false and the level stays, yet the cleared missions are still
    // replaced and the achievement is not advanced again.
    EXPECT_FALSE(game::LevelUp(round, season));
    EXPECT_EQ(round.currentLevel, 9);
    EXPECT_EQ(round.GetClearMissionCount(), 0);  // new missions all the same
    EXPECT_EQ(achievements.count("start_expert"), 1);
}

TEST_F(LevelUpTest, ASeasonFullOfTopRoundsNeedsEveryRoundButTheBonusRounds) {
    auto& season = profile().recordData.singleSeasonInfo[0];  // 30 rounds, 6 bonus rounds
    int top = 0;
    for (auto& round : season.roundInfo)
        if (!round.isBonus && top < 22) {
            round.currentLevel = 9;
            ++top;
        }
    auto& last = season.roundInfo[28];
    last.currentLevel = 8;
    clearAll(last);
    ASSERT_TRUE(game::LevelUp(last, season));  // 23 at the top
    EXPECT_EQ(achievements.count("experts_efforts"), 0);

    auto& other = season.roundInfo[27];
    other.currentLevel = 8;
    clearAll(other);
    ASSERT_TRUE(game::LevelUp(other, season));  // 24 = 30 - 30 / 5
    EXPECT_EQ(achievements.count("experts_efforts"), 1);

    achievements.complete.insert("experts_efforts");  // a complete one is left alone
    auto& low = season.roundInfo[4];                  // a bonus round, level 0
    clearAll(low);
    // The season still holds 24 top rounds, so only the completed mark keeps the count at 1.
    ASSERT_TRUE(game::LevelUp(low, season));
    EXPECT_EQ(achievements.count("experts_efforts"), 1);
}

TEST_F(LevelUpTest, ADuelRoundRisesAfterTheWinsItsLevelAsksFor) {
    const auto& tuning = data->appData;  // 1, 1, 2, 2, 2, 3, 3, 3, 4, 4
    auto& season = profile().recordData.dualSeasonInfo[0];
    auto& round = season.roundInfo[3];
    // Level 2 asks for two wins, the third number in the list above. One win is kept towards the
    // next try, and two are spent on the rise.
    round.currentLevel = 2;
    round.winNumber = 1;
    EXPECT_FALSE(game::LevelUp(round, season, tuning));
    EXPECT_EQ(round.winNumber, 1);
    round.winNumber = 2;
    EXPECT_TRUE(game::LevelUp(round, season, tuning));
    EXPECT_EQ(round.currentLevel, 3);
    EXPECT_EQ(round.winNumber, 0);

    round.currentLevel = 9;
    round.winNumber = 4;
    EXPECT_FALSE(game::LevelUp(round, season, tuning));
    EXPECT_EQ(round.currentLevel, 9);
    // At the top the wins are used up although the level cannot rise.
    EXPECT_EQ(round.winNumber, 0);
}

TEST_F(LevelUpTest, AllButOneDuelRoundAtTheTopCompleteTheDuelSeason) {
    const auto& tuning = data->appData;
    auto& season = profile().recordData.dualSeasonInfo[0];
    // Rounds 0 to 27 make 28 at the top, and round 28 becomes the 29th. Level 8 asks for four
    // wins, hence the 4 below.
    for (int r = 0; r < 28; ++r)
        season.roundInfo[static_cast<std::size_t>(r)].currentLevel = 9;
    auto& round = season.roundInfo[28];
    round.currentLevel = 8;
    round.winNumber = 4;
    ASSERT_TRUE(game::LevelUp(round, season, tuning));  // 29 = 30 - 1
    EXPECT_EQ(achievements.count("experts_efforts"), 1);
    EXPECT_EQ(achievements.count("start_expert"), 1);
}

TEST_F(LevelUpTest, AHuntingRoundRisesWhenItsBullseyeMissionIsMet) {
    const auto& tuning = data->appData;
    auto& season = profile().recordData.huntingSeasonInfo[0];  // 10 shots
    auto& round = season.roundInfo[1];
    ASSERT_GT(round.missionNumber, 0);
    // One bullseye short of the goal must fail, which shows that the goal itself is the limit.
    round.lastBullseyeCount = round.missionNumber - 1;
    EXPECT_FALSE(game::IsClearMission(round));
    EXPECT_FALSE(game::LevelUp(round, season, tuning));

    round.lastBullseyeCount = round.missionNumber;
    EXPECT_TRUE(game::IsClearMission(round));
    EXPECT_TRUE(game::LevelUp(round, season, tuning));
    EXPECT_EQ(round.currentLevel, 1);
    EXPECT_EQ(round.lastBullseyeCount, 0);
    // The goal is rounded up: 1.444 becomes 2, where ordinary rounding would leave it at 1.
    EXPECT_EQ(round.missionNumber, 2);  // ceil(0.1444 x 10)

    round.currentLevel = 9;
    // Ten bullseyes out of ten shots is the most a round allows, so it is the top level that
    // refuses the rise and not a lack of hits.
    round.lastBullseyeCount = 10;
    EXPECT_FALSE(game::IsClearMission(round));  // nothing above the top
    EXPECT_FALSE(game::LevelUp(round, season, tuning));
    EXPECT_EQ(round.currentLevel, 9);
}

}  // namespace
