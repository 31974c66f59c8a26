// The equipment side of the profile: item types, equipping, item states and option sums.

#include <algorithm>
#include <stdexcept>

#include "game/content/ItemOriginalData.h"
#include "game/profile/ScoreSum.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// For callers that cannot go on without the item: an unknown id throws here, where
// GetItemTypeFormID answers None.
const ItemOriginalData& registered(const std::string& id) {
    const ItemOriginalData* item = ItemOriginalData::Find(id);
    if (!item) throw std::invalid_argument("no item is registered as \"" + id + "\"");
    return *item;
}

}  // namespace

ItemType UserData::GetItemTypeFormID(const std::string& id) {
    if (id.empty()) return ItemType::None;
    const ItemOriginalData* item = ItemOriginalData::Find(id);
    return item ? item->itemType : ItemType::None;
}

// Ids that are no longer registered are skipped, so a stale entry does not hide a later item of
// the same type.
const ItemOriginalData* UserData::GetEquippedItem(ItemType type) const {
    for (const std::string& id : currentEquippedItem) {
        const ItemOriginalData* item = ItemOriginalData::Find(id);
        if (item && item->itemType == type) return item;
    }
    return nullptr;
}

std::string UserData::GetEquipItemFromType(ItemType type) const {
    const ItemOriginalData* item = GetEquippedItem(type);
    return item ? item->id : std::string();
}

// The lookup comes first, so an unregistered id throws before anything is unequipped. Removing the
// old items before adding the new one leaves a single item of that type.
void UserData::EquipItem(const std::string& id) {
    RemoveAllEquipItemByType(registered(id).itemType);
    currentEquippedItem.push_back(id);
}

// Unregistered ids count as type None, so passing None strips them from the list too.
void UserData::RemoveAllEquipItemByType(ItemType type) {
    auto& ids = currentEquippedItem;
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [type](const std::string& id) { return GetItemTypeFormID(id) == type; }),
              ids.end());
}

// Erases the first copy only: three copies of an arrow become two. An id that is not owned changes
// nothing, and the equipped list is not touched.
void UserData::RemoveOnePurchased(const std::string& id) {
    auto it = std::find(purchasedItem.begin(), purchasedItem.end(), id);
    if (it != purchasedItem.end()) purchasedItem.erase(it);
}

// The order of the tests decides: an equipped item reports 3 whether or not it is in
// purchasedItem. The unlock requirement matters only for an item not yet owned, and it is met by
// purchasing the required item, not by equipping it.
int UserData::GetCurrentItemState(const std::string& id) const {
    const ItemOriginalData& item = registered(id);
    if (contains(currentEquippedItem, id)) return 3;
    if (contains(purchasedItem, id)) return 2;
    if (item.unlockReqItem.empty() || contains(purchasedItem, item.unlockReqItem)) return 0;
    return 1;
}

int UserData::GetOptionAmount(const ItemOriginalData* item, ItemOptionType kind) {
    if (!item) return 0;
    // Options of another kind count as 0, so amounts 5 and 7 of the wanted kind beside a 3 of
    // another give 12.
    return SumOf(item->itemOption, [kind](const ItemOptionData& option) {
        return option.optionType == kind ? static_cast<long long>(option.amount.get()) : 0LL;
    });
}

// An empty slot gives a null item and adds 0. The total is 64-bit and clamped once at the end, so
// six large amounts cannot overflow on the way.
ItemOptionData UserData::GetFinalItemOptionAmount(ItemOptionType kind) const {
    static constexpr ItemType kOrder[] = {ItemType::bow,   ItemType::arrow,     ItemType::quiver,
                                          ItemType::glove, ItemType::bowString, ItemType::character};
    long long total = 0;
    for (ItemType type : kOrder)
        total += GetOptionAmount(GetEquippedItem(type), kind);
    return ItemOptionData(kind, ClampToInt(total));
}

}  // namespace game
