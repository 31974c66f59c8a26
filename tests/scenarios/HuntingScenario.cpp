// A hunting round: ten hits on animals, four of them bullseyes, which meet the round's bullseye
// mission and lift the round to level 1.

#include "ScenarioSupport.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/RoundLevelUp.h"
#include "game/match/ShotResults.h"

namespace {

using scenario::Scenario;

using Hunting = Scenario;

TEST_F(Hunting, FourBullseyesMeetTheMissionAndTheRoundRisesALevel) {
    const auto& season = *game::HuntingSeasonOriginalData::Find(0);
    int coins = profile().CoinNum();
    g().gameMode = game::VelaGameMode::hunting;
    g().SelectHuntingSeason(0);
    g().SelectHuntingRound(0);
    auto& round = *g().currentHuntingRound();
    int wanted = round.missionNumber;
    ASSERT_GE(wanted, 1);
    ASSERT_LE(wanted, 4);
    round.lastBullseyeCount = 3;  // from an earlier attempt

    call("UpdateFinalOption");
    call("ResetRoundData");
    call("HuntingMissionReset");
    EXPECT_EQ(round.lastBullseyeCount, 0);
    const int hits[10] = {14, 10, 8, 14, 12, 15, 9, 10, 14, 11};  // 117 points, 4 bullseyes
    float depth = season.distanceCurve.evaluate(0);
    for (int shot = 0; shot < 10; ++shot) {
        prepareShot(depth);
        aimAndRelease(2.0f, 2.0f);
        landOn(hits[shot]);
        game::ShotResult(data());
        if (shot == 3) {
            EXPECT_EQ(round.lastBullseyeCount, 2);  // counted as they land
        }
        ASSERT_EQ(callInt("JudgeShotResult"), shot < 9 ? game::DataClass::kGoOn : game::DataClass::kCleared);
    }
    EXPECT_EQ(g().PlayerRemainArrow(), 12);  // 10s give one arrow back, bullseyes two
    EXPECT_TRUE(game::IsClearMission(round));

    call("EndRound", {true});
    EXPECT_EQ(round.lastBullseyeCount, 4);
    EXPECT_TRUE(callBool("TryRoundLevelUp"));
    EXPECT_TRUE(g().TryUnlockNextRound());
    EXPECT_EQ(achievements.count("lucky_beginner"), 4);
    EXPECT_EQ(achievements.count("sharpshooter"), 0);  // five are needed

    auto stored = storedProfile();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->CoinNum(), coins + 117);
    const auto& rounds = stored->recordData.huntingSeasonInfo.at(0).roundInfo;
    EXPECT_EQ(rounds[0].clearCount, 1);
    EXPECT_EQ(rounds[0].bestScore, 117 + 4 * 10);
    EXPECT_EQ(rounds[0].currentLevel, 1);
    EXPECT_EQ(rounds[0].lastBullseyeCount, 0);  // a new level starts its count again
    EXPECT_EQ(rounds[0].missionNumber, 2);      // ceil(0.1444 x 10) at level 1
    EXPECT_TRUE(rounds[1].isUnlock);
}

}  // namespace
