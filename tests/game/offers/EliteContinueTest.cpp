// The elite continue from its real template: the gauge through its start delay, the game's
// end when it runs out, the continue paid for or watched, a video that fails, and the back
// step during a video.

#include <gtest/gtest.h>

#include "OfferFixture.h"
#include "engine/ui/UIImage.h"
#include "game/offers/EliteContinueDlg.h"

namespace offers_test {
namespace {

class EliteContinueTest : public Offers {
protected:
    // Opened with that start delay; frames of 0.05 game seconds.
    eng::GameObject& open(float startDelay) {
        eng::GameObject& dlg = offer("eliteContinueDlg", false);
        dlg.GetComponent<game::EliteContinueDlg>()->startDelay = startDelay;
        dlg.SetActive(true);
        return dlg;
    }
    static float fill(eng::GameObject& dlg) { return dlg.GetComponent<game::EliteContinueDlg>()->gaugeImage->fillAmount; }
};

TEST_F(EliteContinueTest, TheGaugeStaysFullThroughTheDelayThenEmptiesAndTheGameEnds) {
    eng::GameObject& dlg = open(2);
    eng::Ref<eng::GameObject> alive(&dlg);
    run(1.9f);
    EXPECT_FLOAT_EQ(fill(dlg), 1);
    run(2.6f);  // 4.5 s: half of the five seconds left
    EXPECT_NEAR(fill(dlg), 0.5f, 0.011f);
    EXPECT_EQ(state(), "offer");
    run(2.6f);
    EXPECT_EQ(state(), "NEXT");
    run(1.0f);
    EXPECT_FALSE(alive);
}

TEST_F(EliteContinueTest, PayingContinuesOnceThenEndsTheOffer) {
    eng::GameObject& dlg = open(0);
    run(0.5f);
    const int price = data->appData.eliteContinueCost.amount;
    press(dlg, "Panel/Pay");
    tap(at(dlg, "Panel/Pay"));
    EXPECT_EQ(profile().CoinNum(), 2000 - price);
    EXPECT_EQ(previous(), "CONTINUE");
    EXPECT_EQ(state(), "NEXT");
    run(1.0f);
    EXPECT_EQ(toasts(), std::vector<std::string>{loc("continue")});
}

TEST_F(EliteContinueTest, WithoutTheCoinsTheMessageOpensAndTheCountdownGoesOn) {
    profile().CoinNum(0);
    eng::GameObject& dlg = open(0);
    run(0.5f);
    press(dlg, "Panel/Pay");
    ASSERT_NE(openDialogue(), nullptr);
    EXPECT_EQ(state(), "offer");
    EXPECT_LT(fill(dlg), 0.9f);
    run(5.0f);
    EXPECT_EQ(state(), "NEXT");
}

TEST_F(EliteContinueTest, AFailedVideoResumesTheCountdownWhereItStopped) {
    ads.rewardOnShow = false;
    eng::GameObject& dlg = open(0);
    auto& offer = *dlg.GetComponent<game::EliteContinueDlg>();
    run(2.0f);
    press(dlg, "Panel/Video");
    const float stopped = offer.leftTime;
    EXPECT_TRUE(offer.isReady);
    offer.BackEvent();  // nothing while the video plays
    EXPECT_EQ(state(), "offer");
    run(0.3f);
    EXPECT_FLOAT_EQ(offer.leftTime, stopped);
    run(0.7f);  // the video's answer
    EXPECT_FALSE(offer.isReady);
    EXPECT_EQ(ads.showCalls, 1);
    EXPECT_LT(offer.leftTime, stopped);
    EXPECT_GT(offer.leftTime, stopped - 0.8f);
    EXPECT_EQ(state(), "offer");
}

TEST_F(EliteContinueTest, AWatchedVideoContinuesAndRemovesTheOfferAtOnce) {
    eng::GameObject& dlg = open(0);
    eng::Ref<eng::GameObject> alive(&dlg);
    run(0.5f);
    press(dlg, "Panel/Video");
    run(1.0f);
    EXPECT_EQ(state(), "CONTINUE");
    EXPECT_FALSE(alive);
    EXPECT_EQ(profile().CoinNum(), 2000);
    run(0.5f);
    EXPECT_EQ(toasts(), std::vector<std::string>{loc("continue")});
}

TEST_F(EliteContinueTest, TheVideoButtonShowsOnlyWhenAVideoIsReady) {
    eng::GameObject& ready = open(0);
    EXPECT_TRUE(ready.transform().Find("Panel/Video")->gameObject().activeSelf());
    ads.loadFailure = "no fill";
    run(0.5f);
    press(ready, "Panel/Video");
    run(1.0f);  // shown, and the next one failed to load
    eng::GameObject& none = open(0);

    EXPECT_FALSE(none.transform().Find("Panel/Video")->gameObject().activeSelf());
}

}  // namespace
}  // namespace offers_test
