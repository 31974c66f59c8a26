/*
 * Sorts the registered gear into one list per item type and answers look-ups by type and position.
 * MakeList fills the lists from dict, so it has to run after the records are registered, and again
 * after later registrations. viewOf maps a type to its list, and building, reading and clearing
 * all go through it.
 */
#include "game/content/ItemOriginalData.h"

#include "game/content/RecordReader.h"

namespace game {

namespace {

// Points at the static list itself, so a write through the result changes what GetItemList hands
// out. A new item type needs a case here and an entry in kViewTypes.
RecordList<ItemOriginalData>* viewOf(ItemType type) {
    switch (type) {
        case ItemType::bow:
            return &ItemOriginalData::bowList;
        case ItemType::arrow:
            return &ItemOriginalData::arrowList;
        case ItemType::bowString:
            return &ItemOriginalData::bowStringList;
        case ItemType::quiver:
            return &ItemOriginalData::quiverList;
        case ItemType::glove:
            return &ItemOriginalData::gloveList;
        case ItemType::character:
            return &ItemOriginalData::charList;
        case ItemType::None:
            break;
    }
    return nullptr;
}

// Each type listed here must have a case in viewOf, because MakeList and ClearRegistry dereference
// its result directly.
constexpr ItemType kViewTypes[] = {ItemType::bow,    ItemType::arrow, ItemType::bowString,
                                   ItemType::quiver, ItemType::glove, ItemType::character};

}  // namespace

void ItemOriginalData::MakeList() {
    for (ItemType type : kViewTypes) {
        // Built aside and moved in whole, so a repeated call replaces the old entries instead of
        // appending duplicates.
        RecordList<ItemOriginalData> view;
        // The dictionary iterates in id order: plain character order, as the views want.
        for (const auto& entry : dict)
            if (entry.second->itemType == type) view.push_back(entry.second);
        *viewOf(type) = std::move(view);
    }
}

const RecordList<ItemOriginalData>* ItemOriginalData::GetItemList(ItemType type) {
    return viewOf(type);
}

// num is a position in id order, so it shifts when a smaller id is added: with arrows aw01 and
// aw03, number 1 is aw03 until aw02 joins them.
const ItemOriginalData* ItemOriginalData::GetItemOriginalData(ItemType type, int num) {
    const auto* view = GetItemList(type);
    if (!view || num < 0 || static_cast<std::size_t>(num) >= view->size()) return nullptr;
    return (*view)[static_cast<std::size_t>(num)].get();
}

void ItemOriginalData::ClearRegistry() {
    dict.clear();
    list.clear();
    for (ItemType type : kViewTypes)
        viewOf(type)->clear();
}

ItemOriginalData ItemOriginalData::fromJson(RecordReader& r) {
    ItemOriginalData item;
    item.id = r.key("id");
    item.resItemTemplate = r.optionalText("resItemTemplate");
    item.resItem1stTemplate = r.optionalText("resItem1stTemplate");
    item.resShowcaseTemplate = r.optionalText("resShowcaseTemplate");
    item.resItemMaterial = r.optionalText("resItemMaterial");
    item.itemSprite = r.key("itemSprite");
    item.itemName = r.text("itemName");
    item.itemDesc = r.optionalText("itemDesc");
    item.itemSimpleDesc = r.optionalText("itemSimpleDesc");
    item.isConsumable = r.flag("isConsumable");
    item.unlockReqItem = r.optionalText("unlockReqItem");
    item.itemType = r.enumValue<ItemType>("itemType");
    r.objectList("itemOption", [&](RecordReader& o, std::size_t) {
        item.itemOption.push_back(ItemOptionData::fromJson(o));
    });
    item.standardCost = r.cost("standardCost");
    return item;
}

}  // namespace game
