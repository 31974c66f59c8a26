// The offers of the match scene: out of arrows before the round is decided, one more arrow is
// offered (paid, the round shoots on; declined, it ends on the game-over screen); the enlarger
// offer opens over the round from the round panel's button and the gauge.

#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/match/DataClass.h"
#include "game/profile/EnlargerTimerGauge.h"
#include "game/profile/UserData.h"

namespace play_test {
namespace {

using MatchOffers = Match;

TEST_F(MatchOffers, OutOfArrowsOneMoreArrowIsOfferedPaidItShootsOnDeclinedTheGameIsOver) {
    playSingle(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    game::DataClass& data = *game::DataClass::Instance();
    data.userData()->CoinNum(5000);
    match().PlayerRemainArrow(1);  // the last arrow, with the round's shots still to come

    shoot({1.5f, 0});  // a miss gives no arrow back
    ASSERT_TRUE(untilStory("oneMoreArrow")) << story();
    eng::GameObject& offer = named("oneMoreArrow");
    EXPECT_TRUE(offer.activeSelf());
    EXPECT_FALSE(named("gameOverSingle").activeSelf());
    seconds(0.5f);  // its opening clip
    tapButton("oneMoreArrow", "Pay");
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_EQ(match().PlayerRemainArrow(), 1);
    EXPECT_EQ(data.userData()->CoinNum(), 5000 - data.appData.arrowRefillCost.amount);
    seconds(1);
    EXPECT_FALSE(offer.activeSelf());

    shoot({1.5f, 0});
    ASSERT_TRUE(untilStory("oneMoreArrow")) << story();
    EXPECT_EQ(match().currentShotCount, 2) << "the bought arrow was shot";
    EXPECT_NE(labelOf("scoreboardSingle", "Shot1"), "-");
    seconds(0.5f);
    tapButton("oneMoreArrow", "Decline");
    ASSERT_TRUE(untilStory("roundResult")) << story();
    EXPECT_TRUE(named("gameOverSingle").activeSelf());
    EXPECT_FALSE(named("resultSingle").activeSelf());
    EXPECT_EQ(match().currentSingleRound()->clearCount, 0);
    seconds(1);
    EXPECT_FALSE(offer.activeSelf());

    // The game-over screen's back key leaves as its exit does, rather than pausing.
    expectBackKeyLeavesTheMatch();
}

TEST_F(MatchOffers, TheEnlargerOfferOpensOverTheRoundFromTheRoundPanelAndTheGauge) {
    playSingle(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    game::DataClass& data = *game::DataClass::Instance();
    data.userData()->CoinNum(5000);
    eng::GameObject& offer = named("enlargerBonusDlg");
    EXPECT_FALSE(offer.activeSelf());
    eng::GameObject& panel = placeBelow("ui/roundInfo_single", offer);
    seconds(0.5f);

    tapMiddle(*panel.transform().Find("Panel/Enlarger"));
    frames(1);
    EXPECT_TRUE(offer.activeSelf());
    seconds(0.5f);
    pressBack();
    seconds(1);
    EXPECT_FALSE(offer.activeSelf()) << "the back key closes the offer";
    EXPECT_FALSE(named("pauseSingle").activeSelf());
    EXPECT_EQ(story(), "waitForAim");

    eng::GameObject::Create("Gauge").AddComponent<game::EnlargerTimerGauge>().ButtonAct_ActiveBonus();
    frames(2);
    ASSERT_TRUE(offer.activeSelf());
    eng::Transform& target = *match().currentTarget;
    const float scale = target.localScale().x;
    seconds(0.5f);
    tapButton("enlargerBonusDlg", "Pay");
    EXPECT_TRUE(data.IsEnlargerBonusTime());
    EXPECT_EQ(data.userData()->CoinNum(), 5000 - data.appData.bigTargetBonusCost.amount);
    EXPECT_NEAR(target.localScale().x / scale, 1.5f, 1e-3f) << "the standing target grew";
    seconds(1);
    EXPECT_FALSE(offer.activeSelf());
    EXPECT_EQ(story(), "waitForAim") << "no offer state to go on from";
}

}  // namespace
}  // namespace play_test
