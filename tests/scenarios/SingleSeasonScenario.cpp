// The first five rounds of single season 0: four rounds cleared with a bullseye, one of them
// levelling up on its missions, then the bonus round of cans.

#include "ScenarioSupport.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/ShotResults.h"

namespace {

using scenario::Scenario;

using SingleSeason = Scenario;

// Each round's ten shots: 10, 9, 9, 10, 9, 8, 9, 9, 7, 9 with the first a bullseye: 89 points.
constexpr float kShots[10] = {0.0f, 0.15f, 0.15f, 0.05f, 0.15f, 0.25f, 0.15f, 0.15f, 0.35f, 0.15f};
constexpr int kRoundPoints = 89;
constexpr int kCans[3] = {4, 5, 3};

// Missions the plan above meets: three 9s or better, a bullseye, a running total of 50.
void giveReachableMissions(game::SingleRoundData& round) {
    round.missonInfo[0].id = "m05";
    round.missonInfo[0].missionPoint = 9;
    round.missonInfo[0].missionCount = 3;
    round.missonInfo[1].id = "m07";
    round.missonInfo[1].missionCount = 1;
    round.missonInfo[2].id = "m01";
    round.missonInfo[2].missionCount = 50;
}

TEST_F(SingleSeason, TheFirstFiveRoundsIncludingTheBonusRoundAreClearedPaidAndSaved) {
    const auto& season = *game::SingleSeasonOrigianlData::Find(0);
    int coins = profile().CoinNum();
    bool levelledUp[4] = {};

    // The season button and the round list choose round 0, then "SELECT".
    g().gameMode = game::VelaGameMode::single;
    g().SelectSingleSeason(0);
    g().SelectSingleRound(0);
    for (int round = 0; round < 4; ++round) {
        ASSERT_EQ(g().currentRoundNum(), round);
        if (round == 1) giveReachableMissions(*g().currentSingleRound());
        call("UpdateFinalOption");
        call("ResetRoundData");
        ASSERT_FALSE(callBool("IsBonusRound"));
        float depth = season.distanceCurve.evaluate(static_cast<float>(round));
        for (int shot = 0; shot < 10; ++shot) {
            prepareShot(depth);
            aimAndRelease(1.0f, 1.2f);
            landAt(kShots[shot]);
            game::ShotResult(data());
            int judged = callInt("JudgeShotResult");
            ASSERT_EQ(judged, shot < 9 ? game::DataClass::kGoOn : game::DataClass::kCleared)
                << round << "/" << shot;
        }
        EXPECT_EQ(g().PlayerRemainArrow(), 9);
        EXPECT_EQ(g().getCoinInGame, kRoundPoints);
        call("EndRound", {true});
        levelledUp[round] = callBool("TryRoundLevelUp");
        EXPECT_TRUE(g().TryUnlockNextRound());  // the result screen
        call("NextSingleRound");
    }
    EXPECT_TRUE(levelledUp[1]);

    // Round 4 knocks down cans: three shots, no wind, 10 coins a can on the first clear.
    ASSERT_EQ(g().currentRoundNum(), 4);
    call("ResetRoundData");
    ASSERT_TRUE(callBool("IsBonusRound"));
    for (int shot = 0; shot < 3; ++shot) {
        prepareShot(20);
        EXPECT_EQ(g().currentWindStrength, 0.0f);
        aimAndRelease(1.0f, 1.0f);
        g().BreakPilesNum(kCans[shot]);  // the cans that fell, once they are at rest
        game::BonusShotResult(data());
        EXPECT_EQ(callInt("judgeShotBonusResult"), shot < 2 ? 0 : 1);
    }
    call("EndRound", {true});
    EXPECT_FALSE(callBool("TryRoundLevelUp"));
    EXPECT_TRUE(g().TryUnlockNextRound());
    call("NextSingleRound");
    EXPECT_EQ(g().currentRoundNum(), 5);
    EXPECT_EQ(achievements.count("lucky_beginner"), 4);

    // The next start reads what the round ends saved.
    auto stored = storedProfile();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->CoinNum(), coins + 4 * kRoundPoints + 12 * 10);
    const auto& rounds = stored->recordData.singleSeasonInfo.at(0).roundInfo;
    for (int round = 0; round < 4; ++round) {
        const auto& r = rounds[static_cast<std::size_t>(round)];
        EXPECT_EQ(r.bestScore, kRoundPoints + 10) << round;  // level 0: the total and 10 a bullseye
        EXPECT_EQ(r.clearCount, 1) << round;
        EXPECT_EQ(r.currentLevel, levelledUp[round] ? 1 : 0) << round;
    }
    EXPECT_EQ(rounds[1].GetClearMissionCount(), 0);  // three new missions for level 1
    EXPECT_EQ(rounds[1].missonInfo.size(), 3u);
    EXPECT_EQ(rounds[4].bestScore, 12);
    EXPECT_EQ(rounds[4].clearCount, 1);
    EXPECT_TRUE(rounds[5].isUnlock);
    EXPECT_FALSE(rounds[6].isUnlock);
    EXPECT_FALSE(stored->recordData.singleSeasonInfo.at(1).isUnlock);
    EXPECT_EQ(stored->version, 4);
}

}  // namespace
