// One more arrow and the score bonus from their real templates, answered by taps: paying once
// for the benefit and its event, the not-enough-coins message that keeps the offer, declining,
// and the video button that does nothing.

#include <gtest/gtest.h>

#include "OfferFixture.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"
#include "game/offers/OneMoreArrow.h"
#include "game/offers/ScoreBonusDlg.h"
#include "game/profile/ProfileStore.h"
#include "game/shop/VelaCostControl.h"

namespace offers_test {
namespace {

class PricedOffersTest : public Offers {
protected:
    // Dropping the cache first makes the load go to the file store, so the result shows what was
    // really saved and not the live profile's coins.
    std::shared_ptr<game::UserData> storedProfile() {
        game::VelaFileManager::ClearCache();
        return game::ProfileStore::LoadAtStartup();
    }
};

TEST_F(PricedOffersTest, OneMoreArrowPaysOnceAddsTheArrowAndRefills) {
    eng::GameObject& dlg = offer("oneMoreArrow");
    run(0.5f);
    const game::VelaCost& price = data->appData.arrowRefillCost;
    EXPECT_EQ(dlg.GetComponent<game::OneMoreArrow>()->refillCost->Cost().amount.get(), price.amount.get());
    // With no arrows left, the 1 expected below can come only from the purchase.
    data->gameData.PlayerRemainArrow(0);

    press(dlg, "Panel/Pay");
    tap(at(dlg, "Panel/Pay"));  // a second tap while it closes
    // Twenty frames, enough for the closing to end and for the toast, which comes half a second
    // after the benefit.
    run(1.0f);
    EXPECT_EQ(profile().CoinNum(), 2000 - price.amount);
    EXPECT_EQ(data->gameData.PlayerRemainArrow(), 1);
    EXPECT_EQ(state(), "REFILL");
    EXPECT_EQ(toasts(), std::vector<std::string>{loc("refilledArrow")});
    EXPECT_FALSE(dlg.activeSelf());
}

TEST_F(PricedOffersTest, WithoutTheCoinsTheMessageOpensAndTheOfferStays) {
    // A balance of zero puts both prices out of reach, and the check after the message shows that
    // nothing was charged.
    profile().CoinNum(0);
    for (const char* name : {"oneMoreArrow", "scoreBonusDlg"}) {
        eng::GameObject& dlg = offer(name);
        run(0.5f);
        press(dlg, "Panel/Pay");
        game::Dialogue* message = openDialogue();
        ASSERT_NE(message, nullptr) << name;
        EXPECT_EQ(message->titleText->text, loc("notEnoughCoin"));
        EXPECT_TRUE(dlg.activeSelf()) << name;
        EXPECT_EQ(state(), "offer") << name;
        EXPECT_EQ(profile().CoinNum(), 0);
        // Answers the message directly instead of by a tap. The frames after it let the message
        // go, so that openDialogue() in the next round finds that round's own message.
        message->ButtonActSelect(1);
        run(0.5f);
        // The refused offer is still open under the shared anchor; hiding it keeps it out of the
        // way of the next one's taps.
        dlg.SetActive(false);
    }
    EXPECT_FALSE(data->gameData.playerData.isBonusStarted);
}

TEST_F(PricedOffersTest, DecliningEndsTheMatchOrGoesBackAndTheVideoButtonDoesNothing) {
    eng::GameObject& arrow = offer("oneMoreArrow");
    run(0.5f);
    press(arrow, "Panel/Video");
    EXPECT_EQ(state(), "offer");
    EXPECT_EQ(ads.showCalls, 0);
    press(arrow, "Panel/Decline");
    run(1.0f);
    EXPECT_EQ(state(), "GAMEOVER");
    EXPECT_FALSE(arrow.activeSelf());

    eng::GameObject& bonus = offer("scoreBonusDlg");
    run(0.5f);
    press(bonus, "Panel/Video");
    // The machine is shared and still stands where the first offer left it, so an unchanged
    // GAMEOVER means that the video button sent no event.
    EXPECT_EQ(state(), "GAMEOVER");
    press(bonus, "Panel/Decline");
    // Read with no extra frames: the bonus offer sends BACK on the press itself, while the arrow
    // offer above is given a second to close.
    EXPECT_EQ(state(), "BACK");
    EXPECT_EQ(profile().CoinNum(), 2000);
    EXPECT_EQ(ads.showCalls, 0);
}

TEST_F(PricedOffersTest, TheScoreBonusIsBoughtOnceSavedAndLeftOpenForTheMachine) {
    eng::GameObject& dlg = offer("scoreBonusDlg");
    run(0.5f);
    const int price = data->appData.scoreAddBonusCost.amount;
    press(dlg, "Panel/Pay");
    // The offer stays open after paying, so this press reaches the same button again; a second
    // charge would leave 2000 - 2 * price.
    press(dlg, "Panel/Pay");  // already bought: nothing more to pay
    EXPECT_TRUE(data->gameData.playerData.isBonusStarted);
    EXPECT_EQ(profile().CoinNum(), 2000 - price);
    EXPECT_EQ(storedProfile()->CoinNum(), 2000 - price);
    EXPECT_EQ(state(), "BACK");
    EXPECT_EQ(toasts(), std::vector<std::string>{loc("scoreBonusStarted")});
    EXPECT_TRUE(dlg.activeSelf());
}

TEST_F(PricedOffersTest, TheVideoRewardsThatNothingCallsGrantTheCoinOptionsBenefit) {
    auto& arrow = offerOf<game::OneMoreArrow>("oneMoreArrow");
    data->gameData.PlayerRemainArrow(0);
    // Called directly, with no video and no payment, so the balance must still be 2000 at the end.
    arrow.RewardRefill();
    EXPECT_EQ(data->gameData.PlayerRemainArrow(), 1);
    EXPECT_EQ(state(), "REFILL");
    auto& bonus = offerOf<game::ScoreBonusDlg>("scoreBonusDlg");
    bonus.RewardScoreBonus();
    EXPECT_TRUE(data->gameData.playerData.isBonusStarted);
    EXPECT_EQ(state(), "BACK");
    EXPECT_TRUE(toasts().empty());  // each toast comes half a second later
    run(1.0f);
    EXPECT_EQ(toasts(), std::vector<std::string>{loc("scoreBonusStarted")});
    EXPECT_EQ(profile().CoinNum(), 2000);
}

TEST_F(PricedOffersTest, TheOfferButtonsLabelsFitOnOneLineInEveryLanguage) {
    for (const char* name : {"oneMoreArrow", "enlargerBonusDlg", "eliteContinueDlg"}) {
        eng::GameObject& dlg = offer(name);
        for (const std::string& language : game::Localization::shared().languages()) {
            game::Localization::shared().setLanguage(language);
            // One frame lets the labels take up the new language before they are measured.
            frames(1);
            // The true argument takes in labels on inactive objects too.
            for (eng::Text* label : dlg.GetComponentsInChildren<eng::Text>(true)) {
                if (label->gameObject().name() != "Label") continue;
                const eng::TextLayout& drawn = label->layout();
                // Both conditions are needed: a label may fit by wrapping onto two lines, or stay
                // on one line and overflow.
                EXPECT_TRUE(drawn.fits && drawn.lineCount == 1)
                    << name << " " << language << ": " << label->text << " in " << drawn.lineCount << " lines";
            }
        }
        // The localization is shared by the whole process, so the language is put back before the
        // next offer and the next test.
        game::Localization::shared().setLanguage(game::Localization::kEnglish);
    }
}

}  // namespace
}  // namespace offers_test
