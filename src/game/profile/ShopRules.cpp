/*
 * Answers the shops' questions about a profile and carries out purchases and arrow swaps on it.
 * The tab and index functions share one type table. Purchases pay first and touch the item lists
 * only after the payment succeeds. The owned list may hold an id several times, one entry for each
 * copy of an arrow, and the match functions use up one copy whenever the arrow in use is replaced.
 */
#include "game/profile/ShopRules.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "game/content/ItemOriginalData.h"
#include "game/profile/UserData.h"

namespace game::shop {

namespace {

// The order defines both numberings: arrow at position 1 has type index 1 and tab 2. Reordering
// the table would change both.
constexpr ItemType kTypes[kTypeCount] = {ItemType::bow,    ItemType::arrow, ItemType::bowString,
                                         ItemType::quiver, ItemType::glove, ItemType::character};

bool listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

ItemType TabType(int tab) {
    return tab >= 1 && tab <= kTypeCount ? kTypes[tab - 1] : ItemType::None;
}

int TabOfType(ItemType type) {
    for (int i = 0; i < kTypeCount; ++i)
        if (kTypes[i] == type) return i + 1;
    return 0;
}

int TypeIndex(ItemType type) {
    int tab = TabOfType(type);
    return tab == 0 ? 0 : tab - 1;
}

std::string TypeCapsName(ItemType type) {
    if (TabOfType(type) == 0) return "";
    std::string name(EnumName(type));
    // Taking unsigned char matters, since toupper is undefined for negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

VelaCost PriceAt(const VelaCost& listPrice, float dcRate) {
    return dcRate > 0 ? listPrice.GetSaleCost(dcRate) : listPrice;
}

int EquippedPage(const UserData& profile, ItemType type) {
    const ItemOriginalData* equipped = profile.GetEquippedItem(type);
    const auto* view = ItemOriginalData::GetItemList(type);
    if (!equipped || !view) return 0;
    // Compares addresses, so it relies on the equipped item being the same object the view holds,
    // not an equal copy.
    for (std::size_t i = 0; i < view->size(); ++i)
        if ((*view)[i].get() == equipped) return static_cast<int>(i);
    return 0;
}

bool CanBuyInShop(const UserData& profile, const ItemOriginalData& item) {
    const int state = profile.GetCurrentItemState(item.id);
    // An arrow in state 2 or 3 can be bought again; other gear must be in state 0.
    return item.itemType == ItemType::arrow ? state != 1 : state == 0;
}

bool BuyInShop(UserData& profile, const ItemOriginalData& item, float dcRate) {
    if (!profile.ConsumeCost(PriceAt(item.standardCost, dcRate))) return false;
    // No check for duplicates: buying an arrow twice leaves two entries, which are two copies to
    // use.
    profile.purchasedItem.push_back(item.id);
    if (item.itemType != ItemType::arrow) profile.EquipItem(item.id);
    return true;
}

bool CanEquip(const UserData& profile, const ItemOriginalData& item) {
    return listed(profile.purchasedItem, item.id);
}

int ShopStateEntry(const UserData& profile, const ItemOriginalData& item) {
    if (item.itemType == ItemType::arrow && listed(profile.purchasedItem, item.id)) return kOwnedArrowEntry;
    return profile.GetCurrentItemState(item.id);
}

int SlotState(const UserData& profile, const std::string& id) {
    // Tested first because an equipped id can be in the owned list too and would otherwise show as
    // owned.
    if (listed(profile.currentEquippedItem, id)) return kSlotEquipped;
    if (listed(profile.purchasedItem, id)) return kSlotOwned;
    return kSlotForSale;
}

bool ConsumableArrowInUse(const UserData& profile) {
    std::string arrow = profile.GetEquipItemFromType(ItemType::arrow);
    return !arrow.empty() && arrow != ItemOriginalData::kBasicArrow;
}

void UseUpArrowInUse(UserData& profile) {
    if (!ConsumableArrowInUse(profile)) return;
    // With three copies owned, two remain.
    profile.RemoveOnePurchased(profile.GetEquipItemFromType(ItemType::arrow));
}

void SwitchArrow(UserData& profile, const std::string& id) {
    // Must come before equipping: it looks up the arrow in use, and afterwards that would be the
    // new one.
    UseUpArrowInUse(profile);
    profile.EquipItem(id);
}

bool BuyArrowInMatch(UserData& profile, const ItemOriginalData& item, float dcRate) {
    if (!profile.ConsumeCost(PriceAt(item.standardCost, dcRate))) return false;
    // Runs before the new arrow is added and equipped, so the old one is used up. Buying the same
    // consumable arrow again removes one copy and adds one, leaving the count unchanged.
    UseUpArrowInUse(profile);
    profile.purchasedItem.push_back(item.id);
    profile.EquipItem(item.id);
    return true;
}

}  // namespace game::shop
