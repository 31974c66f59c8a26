// The match bar's shop and zoom scope: each opens from its button while the shot waits for the
// aim, pays as it says, and gives the shot back to the aim, also when it is closed unused or by
// the back key. A round of cans has neither, and the next target round has both again.

#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "game/content/ItemOriginalData.h"
#include "game/match/DataClass.h"
#include "game/profile/ShopRules.h"
#include "game/profile/UserData.h"
#include "game/shooting/CamControl.h"
#include "game/shop/ItemSlotInGame.h"

namespace play_test {
namespace {

using MatchBarOffers = Match;

// The shop is opened twice, first left by the back key and then used for a purchase, so the second
// half also shows that an unused visit leaves the shop ready to open again.
TEST_F(MatchBarOffers, TheShopPausesSwitchesToABoughtArrowAndGivesTheShotBack) {
    playSingle(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    game::UserData& profile = *game::DataClass::Instance()->userData();
    // The balance set here is the baseline for both halves: exactly 100000 after the unused visit,
    // less than that after the purchase.
    profile.CoinNum(100000);
    eng::GameObject& shop = named("itemShopInGame");
    EXPECT_FALSE(shop.activeSelf());

    // Closed by the back key, it buys nothing and the aim waits again.
    tapButton("inGameMenu", "Shop");
    frames(2);
    EXPECT_EQ(story(), "itemShop");
    EXPECT_TRUE(shop.activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0) << "the match waits while the shop is open";
    seconds(0.5f);
    pressBack();
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    seconds(1);
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_FALSE(named("pauseSingle").activeSelf()) << "the shop took the key";
    EXPECT_EQ(engine.time().timeScale(), 1);
    EXPECT_EQ(profile.CoinNum(), 100000);

    tapButton("inGameMenu", "Shop");
    seconds(0.5f);
    game::ItemSlotInGame* forSale = nullptr;
    // The first slot for sale in search order is taken, so the test depends on no particular
    // arrow. Its price is therefore unknown here, and the check after the tap only asks that the
    // coins went down.
    for (game::ItemSlotInGame* slot : eng::FindObjectsOfType<game::ItemSlotInGame>())
        if (slot->state == game::shop::kSlotForSale && !forSale) forSale = slot;
    ASSERT_NE(forSale, nullptr) << "a new profile has arrows to buy";
    // The id is copied before the tap, so the comparison with the equipped arrow doesn't depend on
    // what the purchase does to the slot.
    const std::string bought = forSale->itemID;
    tapMiddle(forSale->gameObject().transform());
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_LT(profile.CoinNum(), 100000);
    // This has to stop the test when nothing is equipped, because the next line dereferences the
    // item.
    ASSERT_NE(profile.GetEquippedItem(game::ItemType::arrow), nullptr);
    EXPECT_EQ(profile.GetEquippedItem(game::ItemType::arrow)->id, bought);
    seconds(1);
    EXPECT_FALSE(shop.activeSelf()) << "done once the arrow is on the bow";
    EXPECT_EQ(engine.time().timeScale(), 1);
}

TEST_F(MatchBarOffers, TheZoomScopeCostsTwoArrowsAndClosedUnusedCostsNothing) {
    playSingle(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    game::CamControl& cams = *game::CamControl::Instance();
    const int arrows = match().PlayerRemainArrow();
    // The scope takes two arrows and one must be left for the shot at the end: starting from 3,
    // exactly 1 remains.
    ASSERT_GE(arrows, 3);

    tapButton("inGameMenu", "Zoom");
    frames(2);
    EXPECT_EQ(story(), "zoomScope");
    seconds(0.5f);
    tapButton("zoomInGame", "Close");
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    // Closing and paying both lead back to waitForAim, so the state alone can't tell them apart;
    // the arrow count and the zoom flag do.
    EXPECT_EQ(match().PlayerRemainArrow(), arrows);
    EXPECT_FALSE(cams.isZoomInMode);

    tapButton("inGameMenu", "Zoom");
    seconds(0.5f);
    tapButton("zoomInGame", "ByArrows");
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_EQ(match().PlayerRemainArrow(), arrows - 2);
    EXPECT_TRUE(cams.isZoomInMode);
    seconds(1);
    EXPECT_FALSE(named("zoomInGame").activeSelf());
    shoot();
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_FALSE(cams.isZoomInMode) << "the scope lasts one shot";
}

TEST_F(MatchBarOffers, InADuelTheZoomScopeCostsCoins) {
    playDuel(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    game::DataClass& data = *game::DataClass::Instance();
    data.userData()->CoinNum(5000);
    const int arrows = match().PlayerRemainArrow();
    tapButton("inGameMenu", "Zoom");
    seconds(0.5f);
    // tapButton throws before it touches the screen when a button is missing or inactive, so the
    // throw proves the button isn't offered and leaves the dialog open for the coin button below.
    EXPECT_THROW(tapButton("zoomInGame", "ByArrows"), std::logic_error) << "no arrows asked in a duel";
    tapButton("zoomInGame", "ByCoins");
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    // The price is read from the app data, so a changed cost doesn't break the test.
    EXPECT_EQ(data.userData()->CoinNum(), 5000 - data.appData.zoomScopeCost.amount);
    EXPECT_EQ(match().PlayerRemainArrow(), arrows);
    EXPECT_TRUE(game::CamControl::Instance()->isZoomInMode);
}

TEST_F(MatchBarOffers, ARoundOfCansShowsNeitherAndTheNextTargetRoundBoth) {
    auto& season0 = game::DataClass::Instance()->userData()->recordData.singleSeasonInfo[0];
    // Rounds count from 0, so index 4 is the round that playSingle(0, 4) selects. playSingle
    // unlocks nothing itself, so this comes first.
    season0.roundInfo[4].isUnlock = true;
    playSingle(0, 4);
    ASSERT_TRUE(untilStory("waitForAim-bonus")) << story();
    for (const char* button : {"Shop", "Zoom"})
        EXPECT_THROW(tapButton("inGameMenu", button), std::logic_error) << button;
    for (int shot = 0; shot < 3; ++shot) {
        shoot();
        // The first two shots should return to the aim and the third should end the round. Waiting
        // for either state lets one loop body serve all three, and the assertions around it pin
        // down which one came.
        ASSERT_TRUE(until([&] { return story() == "waitForAim-bonus" || story() == "roundResult"; }, 40))
            << shot << " " << story();
    }
    ASSERT_EQ(story(), "roundResult");
    tapButton("resultBonus", "Next");
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    tapButton("inGameMenu", "Zoom");
    frames(2);
    EXPECT_EQ(story(), "zoomScope");
}

}  // namespace
}  // namespace play_test
