// The in-match item shop from its real template, driven by taps on its slots: buying an arrow
// mid-match (at the sale price, no question from the basic arrow), switching away from a
// consumable arrow only after the question, refusing what cannot be paid, the pause, and
// what every change tells the match.

#include <gtest/gtest.h>

#include <algorithm>

#include "ShopFixture.h"
#include "game/profile/ShopRules.h"
#include "engine/fsm/FsmHosts.h"
#include "game/shop/CharOutfit.h"
#include "game/shop/ItemShopInGame.h"
#include "game/shop/ItemSlotInGame.h"
#include "game/shop/ShopHosts.h"
#include "game/ui/MsgSimpleText.h"
#include "engine/ui/Text.h"
#include "game/ui/VelaTab.h"

namespace shop_test {
namespace {

using game::ItemType;

// Slot i of the panel (aw01 to aw07), from the screen centre.
glm::vec2 slot(int i) { return {-450 + (i % 4) * 300, 120 - (i / 4) * 250}; }
// Takes the slot from the last digit: aw05 gives 4, which is the first slot of the second row at
// (-450, -130). Works only for ids ending in 1 to 9.
glm::vec2 slotOf(const std::string& id) { return slot(id.back() - '1'); }

// Stands in for the match and counts how often the shop pauses and resumes it.
class CountingMatch : public game::ShopMatchHost {
public:
    void PauseGame() override { ++pauses; }
    void ResumeGame() override { ++resumes; }
    bool IsZoomIn() const override { return false; }
    int pauses = 0, resumes = 0;
};

class ItemShopInGameTest : public Shop {
protected:
    // The final options are worked out before the listener is added, so this setup is not counted
    // as a change and finalOption starts from the equipped gear.
    ItemShopInGameTest() {
        game::ShopMatchHost::install(&match);
        data->UpdateFinalOption();
        data->gameData.OnItemEquipChange.OnAction(equipChanges);
    }
    // The match and the callback are members, destroyed before the base destructor closes the
    // screens. Both must be unhooked here, or the closing shop could reach a dead host.
    ~ItemShopInGameTest() override {
        data->gameData.OnItemEquipChange.removeOnAction(equipChanges);
        game::ShopMatchHost::install(nullptr);
    }

    // The sale rate has to be set before the shop starts, so that the slots and prices are drawn
    // with it.
    game::ItemShopInGame& open(float dcRate = 0) {
        data->appData.dcRate = dcRate;
        objects().StartupObject("itemShopInGame");
        run(0.5f);  // past the opening clip
        return *inMatch->GetComponent<game::ItemShopInGame>();
    }
    // Throws on an unknown id, so the test fails with the slot's name instead of using a null.
    game::ItemSlotInGame& slotComponent(const std::string& id) {
        for (auto& s : inMatch->GetComponent<game::ItemShopInGame>()->itemSlot)
            if (s->itemID == id) return *s;
        throw std::runtime_error("no slot " + id);
    }
    // The purchase list holds one entry for each arrow bought, so the count is the stock.
    long owned(const std::string& id) {
        return std::count(profile().purchasedItem.begin(), profile().purchasedItem.end(), id);
    }
    // An option that is absent reads as 0, the same as one with no amount.
    int finalOption(game::ItemOptionType kind) {
        for (const auto& o : data->gameData.finalOption)
            if (o.optionType == kind) return o.amount;
        return 0;
    }
    std::string arrow() { return profile().GetEquipItemFromType(ItemType::arrow); }

    CountingMatch match;
    int changes = 0;
    // Kept as a member because the destructor needs the same callback to remove it.
    game::VelaCallback<> equipChanges = game::VelaCallback<>::closure([this] { ++changes; });
};

TEST_F(ItemShopInGameTest, BuyingFromTheBasicArrowNeedsNoQuestionAndTellsTheMatch) {
    open(0.3f);
    EXPECT_EQ(match.pauses, 1);
    EXPECT_EQ(slotComponent("aw05").state, game::shop::kSlotForSale);
    EXPECT_EQ(slotComponent("aw01").state, game::shop::kSlotEquipped);
    // Read from the file instead of assumed: the fixture's 2000 coins were set in memory and need
    // not have been saved.
    const int storedCoins = storedProfile()->CoinNum();

    tap(slotOf("aw05"));  // 80 coins, 56 at 30 % off
    EXPECT_EQ(openDialogue(), nullptr);
    EXPECT_EQ(profile().CoinNum(), 2000 - 56);
    EXPECT_EQ(arrow(), "aw05");
    // The basic arrow is not used up by switching away, unlike the consumable one in the next
    // test.
    EXPECT_EQ(owned("aw01"), 1);
    EXPECT_EQ(owned("aw05"), 1);
    EXPECT_EQ(finalOption(game::ItemOptionType::AimTimeExtend), 5);
    EXPECT_EQ(changes, 1);
    // The only way from itemShop to aim is BACK, so this shows that the purchase sent it.
    EXPECT_EQ(storyboard->activeStateName(), "aim");
    EXPECT_EQ(slotComponent("aw05").state, game::shop::kSlotEquipped);
    EXPECT_TRUE(slotComponent("aw05").isEquippedMark->activeSelf());
    EXPECT_EQ(slotComponent("aw01").state, game::shop::kSlotOwned);
    const auto toasts = toaster->gameObject().GetComponentsInChildren<game::MsgSimpleText>(true);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.front()->msgText->text, loc("itemPurchased"));
    // The round's end saves it, not the shop.
    EXPECT_EQ(storedProfile()->CoinNum(), storedCoins);

    // Tapping the equipped slot does nothing.
    tap(slotOf("aw05"));
    EXPECT_EQ(profile().CoinNum(), 2000 - 56);
    EXPECT_EQ(changes, 1);
}

TEST_F(ItemShopInGameTest, LeavingAConsumableArrowAsksFirst) {
    // Both arrows are owned already, so the tap is a plain switch and the coins must still be 2000
    // at the end.
    profile().purchasedItem.insert(profile().purchasedItem.end(), {"aw03", "aw05"});
    profile().EquipItem("aw03");
    open();
    tap(slotOf("aw05"));
    game::Dialogue* dlg = openDialogue();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->titleText->text, loc("alreadyUseItem"));
    EXPECT_EQ(dlg->messageText->text, loc("alreadyUseItemDesc"));
    EXPECT_TRUE(dlg->iconImage->gameObject().activeSelf());
    run(0.5f);
    tap(kNo);
    EXPECT_EQ(arrow(), "aw03");
    EXPECT_EQ(owned("aw03"), 1);
    EXPECT_EQ(changes, 0);

    // Lets the answered dialogue go away, so the one found after the next tap is a new question.
    run(1.0f);
    tap(slotOf("aw05"));
    ASSERT_NE(openDialogue(), nullptr);
    run(0.5f);
    tap(kYes);
    EXPECT_EQ(arrow(), "aw05");
    EXPECT_EQ(owned("aw03"), 0);  // used up
    EXPECT_EQ(owned("aw05"), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(profile().CoinNum(), 2000);
}

TEST_F(ItemShopInGameTest, AnArrowThatCannotBePaidShowsTheMessageForTheSalePrice) {
    // Less than the sale price by 80 coins, so even the discount does not make the arrow
    // affordable.
    profile().CoinNum(200);
    open(0.3f);
    tap(slotOf("aw07"));  // 280 at the sale
    game::Dialogue* dlg = openDialogue();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->titleText->text, loc("notEnoughCoin"));
    EXPECT_EQ(profile().CoinNum(), 200);
    EXPECT_EQ(arrow(), "aw01");
    EXPECT_EQ(changes, 0);
    // A refused purchase sends no BACK, so the scene machine stays in the shop.
    EXPECT_EQ(storyboard->activeStateName(), "itemShop");
}

// Notes what is played on which object.
class NotedAnimations : public eng::AnimationHost {
public:
    bool play(eng::GameObject& object, const std::string& state) override {
        played.push_back(object.name() + ":" + state);
        return true;
    }
    std::vector<std::string> played;
};

TEST_F(ItemShopInGameTest, ANewArrowIsPutInTheFirstPersonHandAndShown) {
    auto& arms = eng::GameObject::Create("FirstPerson");
    // Kept inactive until the arrow point and the outfit are both in place, so the outfit finds
    // its point when it wakes.
    arms.SetActive(false);
    eng::GameObject::Create(game::CharOutfit::kArrowPoint, arms.transform());
    auto& outfit = arms.AddComponent<game::CharOutfit>();
    arms.SetActive(true);
    // Tells the shop which model to dress; nothing else here links the two.
    data->gameData.current1stModel = &arms;
    NotedAnimations animations;
    eng::AnimationHost* before = eng::AnimationHost::current();
    eng::AnimationHost::install(&animations);

    open();
    tap(slotOf("aw02"));
    // Put back before the first ASSERT, which would leave the function and keep a dead local
    // installed as the host.
    eng::AnimationHost::install(before);
    ASSERT_TRUE(outfit.arrowObj);
    EXPECT_EQ(outfit.arrowObj->name(), modelName("items/aw02") + "(clone)");
    // Compares the whole list, so a second play, or a play on another object, fails too.
    EXPECT_EQ(animations.played, std::vector<std::string>{"FirstPerson:aimReady"});
}

TEST_F(ItemShopInGameTest, ClosingResumesTheMatch) {
    game::ItemShopInGame& shop = open();
    shop.Quit();
    // Closing takes time: the screen is inactive and the match resumed only after it.
    run(1.0f);
    EXPECT_FALSE(inMatch->activeSelf());
    EXPECT_EQ(match.resumes, 1);
}

}  // namespace
}  // namespace shop_test
