// The shop rules over the real items: tabs and type indexes, prices at sale, the purchase in
// the equipment shop and in a match, the state panels and the arrow swap.

#include "game/profile/ShopRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/ItemOriginalData.h"
#include "game/profile/UserData.h"
#include "support/RealContent.h"

namespace {

using game::ItemOriginalData;
using game::ItemType;
using game::UserData;
namespace shop = game::shop;

// Gives each test a profile that owns and wears one basic item of each of the six types and has
// 2000 coins. The expected balances below are worked out from that sum.
class ShopRules : public ::testing::Test {
protected:
    void SetUp() override {
        // The items must be registered before item() looks one up.
        testsupport::realContent();
        // What a new profile owns and wears.
        user.purchasedItem = {"bw01", "aw01", "bs01", "qv01", "gl01", "ch01"};
        user.currentEquippedItem = user.purchasedItem;
        user.CoinNum(2000);
    }
    // Dereferences the result of Find unchecked, so the id has to exist in the real content.
    static const ItemOriginalData& item(const std::string& id) { return *ItemOriginalData::Find(id); }
    // Purchases are a list with repeats, and for consumable arrows the number of entries is the
    // stock.
    long owned(const std::string& id) const {
        return std::count(user.purchasedItem.begin(), user.purchasedItem.end(), id);
    }

    UserData user;
};

TEST_F(ShopRules, TabsTypesAndIndexes) {
    struct Case {
        int tab;
        ItemType type;
        int index;
        const char* caps;
    };
    // Tabs count from 1 and indexes from 0. Tabs outside 1 to 6 give None, whose index is 0 just
    // like the bow's, so an index of 0 alone does not identify a bow.
    const Case cases[] = {
        {1, ItemType::bow, 0, "BOW"},           {2, ItemType::arrow, 1, "ARROW"},
        {3, ItemType::bowString, 2, "BOWSTRING"}, {4, ItemType::quiver, 3, "QUIVER"},
        {5, ItemType::glove, 4, "GLOVE"},       {6, ItemType::character, 5, "CHARACTER"},
        {0, ItemType::None, 0, ""},             {7, ItemType::None, 0, ""},
        {-1, ItemType::None, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(shop::TabType(c.tab), c.type);
        EXPECT_EQ(shop::TypeIndex(c.type), c.index);
        EXPECT_EQ(shop::TypeCapsName(c.type), c.caps);
        // Tabs 0, 7 and -1 all lead to None, so there is no single tab to go back to.
        if (c.type != ItemType::None) {
            EXPECT_EQ(shop::TabOfType(c.type), c.tab);
        }
    }
    // An enum value that matches none of the types falls back to 0 as well.
    EXPECT_EQ(shop::TypeIndex(static_cast<ItemType>(150)), 0);
}

TEST_F(ShopRules, PriceAtSaleAndTheListPriceOtherwise) {
    const game::VelaCost list(game::VelaCostType::gold, 1000);
    // The rate is the part taken off: 1000 less 30 % is 700. 0.3f lies slightly above 0.3, so in
    // double arithmetic the product ends just under 700, and cutting off the fraction there would
    // give 699.
    EXPECT_EQ(shop::PriceAt(list, 0.3f).amount.get(), 700);
    EXPECT_EQ(shop::PriceAt(list, 0).amount.get(), 1000);
    EXPECT_EQ(shop::PriceAt(game::VelaCost(game::VelaCostType::free, 0), 0.3f).type, game::VelaCostType::free);
}

TEST_F(ShopRules, EquippedPageIsThePlaceInTheTypesView) {
    EXPECT_EQ(shop::EquippedPage(user, ItemType::bow), 0);
    // The profile does not own bw03; EquipItem puts it on all the same. It is the third bow, so
    // its page is 2, counted from 0.
    user.EquipItem("bw03");
    EXPECT_EQ(shop::EquippedPage(user, ItemType::bow), 2);
    user.RemoveAllEquipItemByType(ItemType::quiver);
    // With nothing of the type worn the page falls back to the first.
    EXPECT_EQ(shop::EquippedPage(user, ItemType::quiver), 0);
}

TEST_F(ShopRules, BuyingInTheShopPaysTheSalePriceAndEquipsAllButArrows) {
    ASSERT_TRUE(shop::BuyInShop(user, item("bw02"), 0.3f));  // 1500 at 30 % off
    // 1500 less 30 % is 1050, which leaves 950.
    EXPECT_EQ(user.CoinNum(), 2000 - 1050);
    EXPECT_EQ(user.GetEquipItemFromType(ItemType::bow), "bw02");
    EXPECT_EQ(owned("bw02"), 1);

    ASSERT_TRUE(shop::BuyInShop(user, item("aw03"), 0));
    ASSERT_TRUE(shop::BuyInShop(user, item("aw03"), 0));
    // Two arrows at the full price of 120 each bring 950 down to 710.
    EXPECT_EQ(user.CoinNum(), 950 - 240);
    EXPECT_EQ(owned("aw03"), 2);  // each use takes one
    EXPECT_EQ(user.GetEquipItemFromType(ItemType::arrow), "aw01");
}

TEST_F(ShopRules, AnUnaffordableItemChangesNothing) {
    // Copies just the two lists for the comparison; the balance is checked against 2000 directly.
    const UserData before = [&] {
        UserData copy;
        copy.purchasedItem = user.purchasedItem;
        copy.currentEquippedItem = user.currentEquippedItem;
        return copy;
    }();
    EXPECT_FALSE(shop::BuyInShop(user, item("bw03"), 0.3f));  // 2800 > 2000
    EXPECT_FALSE(shop::BuyArrowInMatch(user, item("bw03"), 0));
    EXPECT_EQ(user.CoinNum(), 2000);
    EXPECT_EQ(user.purchasedItem, before.purchasedItem);
    EXPECT_EQ(user.currentEquippedItem, before.currentEquippedItem);
}

TEST_F(ShopRules, StatePanelEntries) {
    // Owned but not worn, so that the table covers both kinds of owned arrow.
    user.purchasedItem.push_back("aw04");
    struct Case {
        const char* id;
        int entry;
    };
    const Case cases[] = {
        {"bw01", 3},  // equipped
        {"bw02", 0},  // for sale: its required bow is owned
        {"bw03", 1},  // locked behind bw02
        {"aw01", 4},  // an owned arrow, equipped or not
        {"aw04", 4},
        {"aw05", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(shop::ShopStateEntry(user, item(c.id)), c.entry);
    }
    user.purchasedItem.push_back("bw02");
    // Gear that is owned but not worn has an entry of its own, 2, between locked (1) and equipped
    // (3).
    EXPECT_EQ(shop::ShopStateEntry(user, item("bw02")), 2);
}

TEST_F(ShopRules, TheShopSellsGearForSaleAndArrowsAgainAndEquipsOnlyWhatIsOwned) {
    user.purchasedItem.push_back("aw04");
    // aw01 and aw04 are already owned: arrows can be bought again, since using them may take them
    // away.
    for (const char* id : {"bw02", "aw01", "aw04", "aw05"}) EXPECT_TRUE(shop::CanBuyInShop(user, item(id))) << id;
    // bw01 and ch01 are refused because gear is bought once, bw03 because bw02 is not owned yet.
    for (const char* id : {"bw01", "bw03", "ch01"}) EXPECT_FALSE(shop::CanBuyInShop(user, item(id))) << id;
    // Only what is owned is equipped.
    for (const char* id : {"bw01", "aw04"}) EXPECT_TRUE(shop::CanEquip(user, item(id))) << id;
    for (const char* id : {"bw02", "aw05"}) EXPECT_FALSE(shop::CanEquip(user, item(id))) << id;
}

TEST_F(ShopRules, InMatchSwitchUsesUpTheConsumableArrowInUse) {
    // Two of aw03, so that one is left after the switch has used one up; the single aw05 shows the
    // stock running out.
    user.purchasedItem.insert(user.purchasedItem.end(), {"aw03", "aw03", "aw05"});
    user.EquipItem("aw03");
    EXPECT_TRUE(shop::ConsumableArrowInUse(user));
    EXPECT_EQ(shop::SlotState(user, "aw03"), shop::kSlotEquipped);
    EXPECT_EQ(shop::SlotState(user, "aw05"), shop::kSlotOwned);
    EXPECT_EQ(shop::SlotState(user, "aw07"), shop::kSlotForSale);

    shop::SwitchArrow(user, "aw05");
    // Switching away takes one aw03, from 2 to 1, and puts on aw05.
    EXPECT_EQ(owned("aw03"), 1);
    EXPECT_EQ(user.GetEquipItemFromType(ItemType::arrow), "aw05");

    // Back to the basic arrow: aw05 is used up; from the basic arrow nothing is.
    shop::SwitchArrow(user, "aw01");
    EXPECT_EQ(owned("aw05"), 0);
    // Unlike BuyInShop, this also equips the arrow at once. 400 less 30 % is 280, and the basic
    // aw01 stays owned because leaving it uses nothing up.
    ASSERT_TRUE(shop::BuyArrowInMatch(user, item("aw07"), 0.3f));  // 400 at 30 % off
    EXPECT_EQ(user.CoinNum(), 2000 - 280);
    EXPECT_EQ(owned("aw01"), 1);
    EXPECT_EQ(owned("aw07"), 1);
    EXPECT_EQ(user.GetEquipItemFromType(ItemType::arrow), "aw07");
}

}  // namespace
