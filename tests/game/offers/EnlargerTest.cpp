// The target enlarger from its real template: the grant paid for or watched (the timer, the
// target's scale, the round panel on screen, "NEXT" from an offer state of the shot cycle), the
// title scene where nothing is sent, a video that fails, the gauge that opens the offer by
// name, and no sale without the timer that would run the bonus.

#include <gtest/gtest.h>

#include "OfferFixture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game/offers/EnlargerBonusDlg.h"
#include "game/profile/EnlargerTimer.h"
#include "game/profile/EnlargerTimerGauge.h"
#include "game/screens/SelectionTypes.h"

namespace offers_test {

// The current target: notes the messages it gets.
class ScaleNote : public eng::Component {
public:
    void UpdateTargetScale() { ++updates; }
    int updates = 0;
};

inline void describe(eng::TypeBuilder<ScaleNote>& t) {
    t.name("OfferTestScaleNote");
    t.method("UpdateTargetScale", &ScaleNote::UpdateTargetScale);
}

namespace {

class EnlargerTest : public Offers {
protected:
    EnlargerTest() {
        game::registerSelectionTypes();
        eng::registerTypes<ScaleNote>();
        timer = &eng::GameObject::Create("EnlargerTimer", root->transform()).AddComponent<game::EnlargerTimer>();
        auto& target = eng::GameObject::Create("Target");
        scale = &target.AddComponent<ScaleNote>();
        data->gameData.currentTarget = &target.transform();
        data->gameData.gameMode = game::VelaGameMode::single;
        data->gameData.SelectSingleSeason(0);
        data->gameData.SelectSingleRound(0);
        game::InstanceOptions under;
        under.parent = anchor;
        roundInfo = game::TemplateProvider::Instance()->InstanceTemplate("ui/roundInfo_single", under);
        dlg = &offer("enlargerBonusDlg", false);
    }
    // Opened by name while the shot cycle waits in one of its offer states.
    void openInMatch() {
        storyboard->sendEvent("OFFERAD");
        named->StartupObject("enlargerBonusDlg");
        run(0.5f);
    }
    eng::GameObject& offerButton() { return roundInfo->transform().Find("Panel/Enlarger")->gameObject(); }
    double minutesGranted() {
        return (eng::DateTime::FromOADate(profile().endEnlargerBonusTime) -
                eng::DateTime::FromOADate(profile().startEnlargerBonusTime))
            .TotalMinutes();
    }

    game::EnlargerTimer* timer = nullptr;
    ScaleNote* scale = nullptr;
    eng::GameObject* roundInfo = nullptr;
    eng::GameObject* dlg = nullptr;
};

TEST_F(EnlargerTest, PayingGrantsTenMinutesRescalesTheTargetAndGoesOn) {
    EXPECT_TRUE(offerButton().activeSelf());
    openInMatch();
    EXPECT_EQ(dlg->GetComponent<game::EnlargerBonusDlg>()->desc->text,
              game::Localization::shared().format("targetLargerDesc", {std::int64_t{10}, 1.5}));
    const int price = data->appData.bigTargetBonusCost.amount;
    press(*dlg, "Panel/Pay");
    tap(at(*dlg, "Panel/Pay"));
    EXPECT_EQ(profile().CoinNum(), 2000 - price);
    EXPECT_NEAR(minutesGranted(), 10, 1e-6);
    EXPECT_TRUE(data->IsEnlargerBonusTime());
    EXPECT_EQ(scale->updates, 1);
    EXPECT_FALSE(offerButton().activeSelf());  // the round panel refreshed
    EXPECT_EQ(state(), "NEXT");
    run(1.0f);
    EXPECT_FALSE(dlg->activeSelf());
    EXPECT_EQ(toasts(), std::vector<std::string>{loc("targetLargetStart")});
}

TEST_F(EnlargerTest, OnTheTitleSceneTheOfferClosesWithoutNext) {
    for (eng::GameObject* o : engine.scenes().activeScene().GetRootGameObjects())
        eng::DontDestroyOnLoad(*o);
    engine.scenes().registerScene(3, game::EnlargerBonusDlg::kTitleScene, [](eng::Scene&) {});
    engine.scenes().LoadScene(game::EnlargerBonusDlg::kTitleScene);
    frames(1);
    openInMatch();
    press(*dlg, "Panel/Pay");
    EXPECT_EQ(state(), "popAD_enlarger");
    EXPECT_TRUE(data->IsEnlargerBonusTime());
    run(1.0f);
    EXPECT_FALSE(dlg->activeSelf());
}

TEST_F(EnlargerTest, OutsideAnOfferStateClosingSendsNothing) {
    named->StartupObject("enlargerBonusDlg");
    run(0.5f);
    press(*dlg, "Panel/Close");
    run(1.0f);
    EXPECT_EQ(state(), "offer");
    EXPECT_FALSE(dlg->activeSelf());
    EXPECT_EQ(profile().CoinNum(), 2000);
}

TEST_F(EnlargerTest, AWatchedVideoGrantsForFreeAndAFailedOneKeepsTheOfferOpen) {
    ads.rewardOnShow = false;
    openInMatch();
    press(*dlg, "Panel/Video");
    auto& offer = *dlg->GetComponent<game::EnlargerBonusDlg>();
    EXPECT_TRUE(offer.isReady);
    offer.BackEvent();  // nothing while the video plays
    EXPECT_EQ(state(), "popAD_enlarger");
    run(1.5f);
    EXPECT_FALSE(offer.isReady);
    EXPECT_TRUE(dlg->activeSelf());
    EXPECT_FALSE(data->IsEnlargerBonusTime());
    EXPECT_EQ(toasts(), std::vector<std::string>{loc("failWatchAd")});

    ads.rewardOnShow = true;
    run(1.5f);  // the toast gone, the next video loaded
    press(*dlg, "Panel/Video");
    run(1.0f);
    EXPECT_TRUE(data->IsEnlargerBonusTime());
    EXPECT_EQ(profile().CoinNum(), 2000);
    EXPECT_EQ(state(), "NEXT");
}

TEST_F(EnlargerTest, TheGaugeAndTheRoundPanelsButtonOpenTheOfferByName) {
    auto& gauge = eng::GameObject::Create("Gauge").AddComponent<game::EnlargerTimerGauge>();
    gauge.ButtonAct_ActiveBonus();
    EXPECT_TRUE(dlg->activeSelf());
    dlg->SetActive(false);
    run(0.5f);  // the round panel's opening clip
    press(*roundInfo, "Panel/Enlarger");
    EXPECT_TRUE(dlg->activeSelf());
}

TEST_F(EnlargerTest, WithoutTheTimerNothingIsSold) {
    eng::Destroy(timer->gameObject());
    frames(1);
    openInMatch();
    press(*dlg, "Panel/Pay");
    press(*dlg, "Panel/Video");
    EXPECT_EQ(profile().CoinNum(), 2000);
    EXPECT_EQ(ads.showCalls, 0);
    EXPECT_TRUE(dlg->activeSelf());
}

}  // namespace
}  // namespace offers_test
