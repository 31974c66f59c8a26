// The equipment shop from its real template, driven by taps: paging through a type, prices at
// and out of sale, buying what can be paid (saved through the file store), refusing what
// cannot with its message, equipping, the captions of the character tab and the way back.

#include <gtest/gtest.h>

#include <algorithm>

#include "ShopFixture.h"
#include "engine/ui/Text.h"
#include "game/shop/EquipShop.h"
#include "game/shop/EquipShopObj.h"
#include "game/shop/VelaCostControl.h"
#include "game/ui/DotNaviagtor.h"
#include "game/ui/VelaTab.h"

namespace shop_test {
namespace {

using game::ItemType;

// Where the template's buttons sit, from the screen centre.
glm::vec2 tab(int t) { return {-525 + (t - 1) * 210, 300}; }
constexpr glm::vec2 kPrev{-580, 20};
constexpr glm::vec2 kNext{580, 20};
constexpr glm::vec2 kBuy{300, -235};
constexpr glm::vec2 kUseArrow{405, -235};
constexpr glm::vec2 kBack{-540, -310};

class EquipShopTest : public Shop {
protected:
    // Opens the shop as the room does, on a type.
    game::EquipShop& open(ItemType type, float dcRate = 0) {
        data->appData.dcRate = dcRate;
        data->gameData.currentItemSelectedType = type;
        objects().StartupObject("equipShop");
        objects().StartupObject("equipShopObj");
        frames(1);
        return *shopScreen->GetComponent<game::EquipShop>();
    }
    std::string shownName() { return shopScreen->GetComponent<game::EquipShop>()->itemNameText->text; }
    int stateEntry() { return shopScreen->GetComponent<game::EquipShop>()->stateTab->GetCurrentTab(); }
    static std::string amount(const eng::Ref<game::VelaCostControl>& c) { return c->amountText->text; }
};

TEST_F(EquipShopTest, PagesThroughATypeRoundBothEnds) {
    game::EquipShop& shop = open(ItemType::arrow);
    EXPECT_EQ(shownName(), nameOf("aw01"));  // the equipped arrow's page
    const struct {
        glm::vec2 button;
        const char* id;
    } steps[] = {{kNext, "aw02"}, {kPrev, "aw01"}, {kPrev, "aw07"}, {kNext, "aw01"}};
    for (const auto& step : steps) {
        tap(step.button);
        EXPECT_EQ(shownName(), nameOf(step.id));
    }
    // The stage shows the arrow's showcase model; one dot a page.
    auto& stage = *named("equipShopObj")->GetComponent<game::EquipShopObj>();
    EXPECT_EQ(stage.originalData->id, "aw01");
    ASSERT_EQ(stage.itemAnchor[1]->childCount(), 1u);
    EXPECT_EQ(stage.itemAnchor[1]->GetChild(0).gameObject().name(), modelName("showcase/aw01") + "(clone)");
    int dots = 0;
    for (const auto& dot : shop.dotNavigator->dotImage) dots += dot->gameObject().activeSelf();
    EXPECT_EQ(dots, 7);

    // Another tab starts at its equipped item; the character tab has its own captions.
    tap(tab(6));
    EXPECT_EQ(shownName(), nameOf("ch01"));
    EXPECT_EQ(shop.buyText->text, loc("hire"));
    EXPECT_EQ(shop.equippedText->text, loc("participating"));
    tap(tab(1));
    EXPECT_EQ(shop.buyText->text, loc("buy"));
}

TEST_F(EquipShopTest, ASaleShowsTheListPriceBesideTheSalePriceAndTakesTheSalePrice) {
    game::EquipShop& shop = open(ItemType::bow, 0.3f);
    tap(kNext);  // bw02, 1500 coins
    EXPECT_EQ(shownName(), nameOf("bw02"));
    EXPECT_TRUE(shop.saleItemDescText->gameObject().activeSelf());
    EXPECT_EQ(amount(shop.saleItemDescText), "1,500");
    EXPECT_EQ(amount(shop.itemCost), "1,050");
    EXPECT_EQ(stateEntry(), 0);

    tap(kBuy);
    EXPECT_EQ(profile().CoinNum(), 950);
    EXPECT_EQ(profile().GetEquipItemFromType(ItemType::bow), "bw02");
    EXPECT_EQ(stateEntry(), 3);
    auto stored = storedProfile();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CoinNum(), 950);
    EXPECT_EQ(stored->GetEquipItemFromType(ItemType::bow), "bw02");

    // The free first bow shows no list price.
    tap(kPrev);
    EXPECT_FALSE(shop.saleItemDescText->gameObject().activeSelf());
}

TEST_F(EquipShopTest, WithoutASaleOnlyTheListPriceShows) {
    game::EquipShop& shop = open(ItemType::bow);
    tap(kNext);
    EXPECT_FALSE(shop.saleItemDescText->gameObject().activeSelf());
    EXPECT_EQ(amount(shop.itemCost), "1,500");
}

TEST_F(EquipShopTest, AnUnaffordableItemAsksToGetCoinsAndChangesNothing) {
    profile().CoinNum(100);
    open(ItemType::bow);
    tap(kNext);
    tap(kBuy);
    game::Dialogue* dlg = openDialogue();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->titleText->text, loc("notEnoughCoin"));
    EXPECT_EQ(dlg->messageText->text, loc("notEnoughCoinDesc"));
    EXPECT_EQ(profile().CoinNum(), 100);
    EXPECT_EQ(profile().GetEquipItemFromType(ItemType::bow), "bw01");
    EXPECT_EQ(profile().GetCurrentItemState("bw02"), 0);

    run(0.5f);  // past the dialogue's opening clip
    tap(kYes);  // "buy": the coin screen opens
    EXPECT_TRUE(named("coinShop")->activeSelf());
    const auto stored = storedProfile()->purchasedItem;
    EXPECT_EQ(std::count(stored.begin(), stored.end(), "bw02"), 0);
}

TEST_F(EquipShopTest, ArrowsAreBoughtAgainAndEquippedByHand) {
    open(ItemType::arrow);
    tap(kNext);
    tap(kNext);  // aw03, 120 coins
    tap(kBuy);
    EXPECT_EQ(profile().CoinNum(), 1880);
    EXPECT_EQ(profile().GetEquipItemFromType(ItemType::arrow), "aw01");
    EXPECT_EQ(stateEntry(), game::shop::kOwnedArrowEntry);
    tap(kBuy - glm::vec2(105, 0));  // buy more
    EXPECT_EQ(std::count(profile().purchasedItem.begin(), profile().purchasedItem.end(), "aw03"), 2);
    tap(kUseArrow);
    EXPECT_EQ(profile().GetEquipItemFromType(ItemType::arrow), "aw03");
}

TEST_F(EquipShopTest, LockedGearIsNotSoldAndGearNotOwnedIsNotEquipped) {
    game::EquipShop& shop = open(ItemType::bow);
    tap(kNext);
    tap(kNext);  // bw03 needs bw02
    EXPECT_EQ(stateEntry(), 1);
    shop.ButtonAct_Purchase();
    shop.ButtonAct_Equip();
    EXPECT_EQ(profile().CoinNum(), 2000);
    EXPECT_EQ(openDialogue(), nullptr);
    EXPECT_EQ(profile().GetEquipItemFromType(ItemType::bow), "bw01");
}

TEST_F(EquipShopTest, BackClosesTheShopSavesAndReopensTheRoom) {
    open(ItemType::glove);
    profile().CoinNum(1234);
    EXPECT_FALSE(named("equipRoomObj")->activeSelf());
    tap(kBack);
    frames(2);
    EXPECT_FALSE(shopScreen->activeSelf());
    EXPECT_FALSE(named("equipShopObj")->activeSelf());
    EXPECT_TRUE(named("equipRoomObj")->activeSelf());
    EXPECT_TRUE(room->activeSelf());
    EXPECT_EQ(storedProfile()->CoinNum(), 1234);
}

}  // namespace
}  // namespace shop_test
