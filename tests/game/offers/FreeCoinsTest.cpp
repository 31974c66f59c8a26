// The free-coin panel from its real template: the claim through the question and a watched
// video, the ten-minute wait on the local clock (turned back too), the countdown on real time,
// the button while waiting, a video that fails, and a claim heard by every panel.

#include <gtest/gtest.h>

#include "OfferFixture.h"
#include "engine/ui/Text.h"
#include "game/offers/RewardAdsCoins.h"
#include "game/profile/SettingData.h"
#include "game/ui/VelaTab.h"

namespace offers_test {
namespace {

using eng::TimeSpan;

class FreeCoinsTest : public Offers {
protected:
    game::RewardAdsCoins& panel() { return *coins.GetComponent<game::RewardAdsCoins>(); }
    std::string countdown() { return panel().timerText->text; }
    int tab() { return panel().timerTab->GetCurrentTab(); }
    // Enabled anew; read before any frame counts the wait down.
    void reopen() {
        coins.SetActive(false);
        coins.SetActive(true);
    }
    // The panel's button, the question's yes, then the video and its half second of grace.
    void claim() {
        press(coins, "");
        ASSERT_NE(openDialogue(), nullptr);
        run(0.5f);  // the question's opening clip
        tap(kYes);
        run(1.0f);
    }
    std::string stored() { return game::SettingData::Instance()->lastRewardAdsCoinTime; }

    eng::GameObject& coins = offer("rewardAdsCoins");
};

TEST_F(FreeCoinsTest, AClaimPaysOnceAndOpensTheOfferAgainTenMinutesLater) {
    EXPECT_TRUE(panel().isAcitved);
    EXPECT_EQ(tab(), 1);
    EXPECT_EQ(panel().rewardNumText->text, "+250");

    press(coins, "");
    game::Dialogue* question = openDialogue();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->titleText->text, loc("viewAd"));
    EXPECT_EQ(question->messageText->text, loc("getRewardAd") + "\n" + loc("freeCoin") + "+250");
    run(0.5f);
    tap(kYes);
    run(1.0f);

    EXPECT_EQ(profile().CoinNum(), 2250);
    EXPECT_EQ(ads.showCalls, 1);
    EXPECT_EQ(toasts(), std::vector<std::string>{loc("freeCoin") + "+250"});
    EXPECT_DOUBLE_EQ(std::stod(stored()), eng::DateTime::Now().ToOADate());
    EXPECT_FALSE(panel().isAcitved);
    EXPECT_EQ(tab(), 0);
    reopen();  // measured again at 12:00 on the wall clock
    EXPECT_EQ(countdown(), "10:01");
    run(1.0f);  // real time counts down
    EXPECT_EQ(countdown(), "10:00");

    clock.advance(TimeSpan::FromSeconds(9 * 60 + 58));
    reopen();
    EXPECT_EQ(countdown(), "03");
    EXPECT_FALSE(panel().isAcitved);
    run(2.5f);  // the wait ends on real time, at 12:10
    EXPECT_TRUE(panel().isAcitved);
    EXPECT_EQ(tab(), 1);
    clock.advance(TimeSpan::FromSeconds(3));
    reopen();
    EXPECT_TRUE(panel().isAcitved);
}

TEST_F(FreeCoinsTest, TheClockTurnedBackAnHourAfterAClaimMakesTheWaitSeventyMinutes) {
    claim();
    clock.advance(TimeSpan::FromHours(-1));
    reopen();
    EXPECT_EQ(countdown(), "1:10:01");
    EXPECT_DOUBLE_EQ(game::RewardAdsCoins::RemainingSeconds(std::stod(stored())), 70 * 60);
}

TEST_F(FreeCoinsTest, TheButtonWithTimeLeftDoesNothing) {
    claim();
    press(coins, "");
    EXPECT_EQ(openDialogue(), nullptr);
    EXPECT_EQ(ads.showCalls, 1);
    EXPECT_EQ(profile().CoinNum(), 2250);
}

TEST_F(FreeCoinsTest, AVideoThatIsNotWatchedGivesNothingAndSaysSo) {
    ads.rewardOnShow = false;
    claim();
    EXPECT_EQ(profile().CoinNum(), 2000);
    EXPECT_EQ(stored(), "");
    EXPECT_TRUE(panel().isAcitved);
    EXPECT_EQ(toasts(), std::vector<std::string>{loc("failWatchAd")});

    // Declining the question shows no video at all.
    press(coins, "");
    run(0.5f);
    tap(kNo);
    run(1.0f);
    EXPECT_EQ(ads.showCalls, 1);
}

TEST_F(FreeCoinsTest, AClaimRestartsTheWaitOnEveryEnabledPanel) {
    eng::GameObject& other = offer("rewardAdsCoins");
    other.setName("otherCoins");
    claim();
    auto& second = *other.GetComponent<game::RewardAdsCoins>();
    EXPECT_FALSE(second.isAcitved);
    EXPECT_EQ(second.timerText->text, countdown());
}

TEST_F(FreeCoinsTest, AStoredClaimThatIsNotADateLeavesTheOfferOpen) {
    game::SettingData::Instance()->lastRewardAdsCoinTime = "not a date";
    reopen();
    EXPECT_TRUE(panel().isAcitved);
    game::SettingData::Instance()->lastRewardAdsCoinTime = "1e300";
    reopen();
    EXPECT_TRUE(panel().isAcitved);
}

}  // namespace
}  // namespace offers_test
