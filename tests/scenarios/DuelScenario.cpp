// A duel against the first rival: a set won, a set lost, two drawn sets, and the shoot-off on the
// third arrows of the fourth set, which a tie gives to the player.

#include "ScenarioSupport.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/match/ShotResults.h"

namespace {

using scenario::Scenario;

using Duel = Scenario;

enum class Plan { Win, Lose, Draw };

TEST_F(Duel, FourSetsToFourPointsEachAndAShootOffWonOnATie) {
    const auto& season = *game::DualSeasonOrigianlData::Find(0);
    int coins = profile().CoinNum();
    g().gameMode = game::VelaGameMode::dual;
    g().SelectDualSeason(0);
    g().SelectDualRound(0);
    call("UpdateFinalOption");
    call("ResetRoundData");
    ASSERT_EQ(g().PlayerRemainArrow(), 20);
    float depth = season.distanceCurve.evaluate(0);

    const Plan sets[] = {Plan::Win, Plan::Lose, Plan::Draw, Plan::Draw};
    const int pointsAfter[][2] = {{2, 0}, {2, 2}, {3, 3}, {4, 4}};
    const int judged[] = {0, 0, 0, 1};
    int playerPoints = 0;  // what the player's ring scores add up to
    for (int set = 0; set < 4; ++set) {
        call("ResetSetData");
        for (int shot = 0; shot < 3; ++shot) {
            ASSERT_FALSE(callBool("JudgeDualSet"));
            // Where the rival's arrow will land; the rival model draws it when it fires.
            float rival = g().GetCurrentRivalFireDist();
            ASSERT_GE(rival, 0.25f);
            ASSERT_LE(rival, 1.0f);
            float player = sets[set] == Plan::Win ? 0.0f : sets[set] == Plan::Lose ? 2.0f : rival;
            playerPoints += game::ScoreData::GetScoreByDist(player, 12);

            prepareShot(depth);
            aimAndRelease(1.0f, 1.5f);
            landAt(player);
            game::ShotResult(data());
            // The rival's delay gauge releases, FireRivalShot places the arrow, it lands.
            landAt(rival);
            game::RivalShotResult(data());
        }
        ASSERT_TRUE(callBool("JudgeDualSet"));
        call("EndDualSet");
        call("DuelSetCountIncrease");
        EXPECT_EQ(g().playerData.setScore, pointsAfter[set][0]) << "set " << set;
        EXPECT_EQ(g().rivalData.setScore, pointsAfter[set][1]) << "set " << set;
        EXPECT_EQ(callInt("JudgeShotResult"), judged[set]) << "set " << set;
    }
    EXPECT_EQ(g().playerData.GetDist(2), g().rivalData.GetDist(2));  // decided on the tie
    EXPECT_EQ(g().playerData.allSetTotalScore, playerPoints);
    EXPECT_EQ(g().getCoinInGame, playerPoints);

    call("EndRound", {true});
    EXPECT_TRUE(callBool("TryRoundLevelUp"));  // level 0 asks for one win
    EXPECT_TRUE(g().TryUnlockNextRound());
    call("NextDualRound");
    EXPECT_EQ(g().currentRoundNum(), 1);
    EXPECT_EQ(achievements.count("first_win"), 1);
    EXPECT_EQ(achievements.count("lucky_beginner"), 3);

    auto stored = storedProfile();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->CoinNum(), coins + playerPoints);
    const auto& rounds = stored->recordData.dualSeasonInfo.at(0).roundInfo;
    EXPECT_EQ(rounds[0].bestScore, playerPoints + 3 * 10);  // three bullseyes
    EXPECT_EQ(rounds[0].currentLevel, 1);
    EXPECT_EQ(rounds[0].winNumber, 0);  // counted towards the level, then restarted
    EXPECT_TRUE(rounds[1].isUnlocked);
    EXPECT_FALSE(rounds[2].isUnlocked);
}

}  // namespace
