// Three friends on one device: the field is chosen and saved, each shoots one arrow an end for
// five ends, and the seats' totals rank them.

#include <array>
#include <cmath>

#include "ScenarioSupport.h"
#include "game/match/ShotResults.h"

namespace {

using scenario::Scenario;

using Friends = Scenario;

TEST_F(Friends, ThreePlayersShootFiveEndsInSeatOrder) {
    int coins = profile().CoinNum();
    // The friend field screens: a moving ring target with wind 2, saved as the panel closes.
    auto& field = profile().friendGameData;
    field.bgId = "bg01";
    field.targetType = 0;
    field.movementFlag = true;
    field.targetSize = 1;
    field.windStrength = 2;
    ASSERT_TRUE(g().IsBgAvailable(field.bgId));
    call("SaveUserData");
    g().gameMode = game::VelaGameMode::friend_;
    g().friendVsType = 1;  // three players, then "SELECT"
    call("ResetRoundData");
    EXPECT_EQ(g().friendGameScore, (std::array<int, 4>{0, 0, 0, -1}));

    const float seatShots[3] = {0.0f, 0.15f, 0.45f};  // 12, 9 and 6 an end
    std::vector<int> judged;
    for (int end = 0; end < 5; ++end) {
        for (int seat = 0; seat < 3; ++seat) {
            ASSERT_EQ(g().currentFriendTurn, seat);
            prepareShot(30);
            float wind = std::fabs(g().currentWindStrength);
            EXPECT_TRUE(wind >= 2 && wind <= 4) << wind;
            EXPECT_TRUE(callBool("IsMoveTargetRound"));
            aimAndRelease(3.0f, 2.0f, nullptr);  // a friend's release is not counted
            landAt(seatShots[seat]);
            game::ShotResult(data());
            int result = callInt("JudgeShotResult");
            judged.push_back(result);
            if (result == 0) call("FriendGameNextTurn");
            if (result == 1) call("AllFriendShoted");
        }
    }
    EXPECT_EQ(judged, (std::vector<int>{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 2}));
    EXPECT_EQ(g().friendGameScore, (std::array<int, 4>{60, 45, 30, -1}));
    EXPECT_EQ(g().getCoinInGame, 0);  // friends play for nothing
    EXPECT_EQ(achievements.count("lucky_beginner"), 5);
    call("EndRound", {true});

    auto stored = storedProfile();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->CoinNum(), coins);
    EXPECT_EQ(stored->friendGameData.bgId, "bg01");
    EXPECT_TRUE(stored->friendGameData.movementFlag);
    EXPECT_EQ(stored->friendGameData.targetSize, 1);
    EXPECT_EQ(stored->friendGameData.windStrength, 2);
}

}  // namespace
