#pragma once
// One piece of gear: a bow, an arrow, a bow string, a quiver, a glove or a character.
// Assets are kept as names (template, material and sprite paths) that the resource cache
// resolves when the item is shown.

#include <map>
#include <string>
#include <vector>

#include "game/content/ContentEnums.h"
#include "game/content/ItemOptionData.h"
#include "game/content/Registry.h"
#include "game/profile/VelaCost.h"

namespace game {

class RecordReader;

struct ItemOriginalData {
    std::string id;
    std::string resItemTemplate;      // model: character (third person), bow, arrow, quiver
    std::string resItem1stTemplate;   // character only: the first-person model
    std::string resShowcaseTemplate;  // model in the equipment room and shop
    std::string resItemMaterial;      // bow string or glove material
    std::string itemSprite;           // icon
    std::string itemName;             // localization keys
    std::string itemDesc;
    std::string itemSimpleDesc;
    bool isConsumable = false;  // informative: which arrows are used up is fixed by id
    std::string unlockReqItem;  // item to own before this one can be bought; "" for none
    ItemType itemType = ItemType::None;
    std::vector<ItemOptionData> itemOption;
    VelaCost standardCost;

    // The basic arrow, equipped again whenever a one-round or one-shot arrow is used up.
    static constexpr const char* kBasicArrow = "aw01";

    static inline RecordDict<std::string, ItemOriginalData> dict;
    static inline RecordList<ItemOriginalData> list;  // registration order
    static inline RecordList<ItemOriginalData> bowList, arrowList, bowStringList, quiverList, gloveList,
        charList;

    // Builds the per-type views from the dictionary, each sorted by id.
    static void MakeList();
    // The view of a type; null for None and any number that is no item type.
    static const RecordList<ItemOriginalData>* GetItemList(ItemType type);
    // Entry num of the type's view; null when there is no view or num is outside it.
    static const ItemOriginalData* GetItemOriginalData(ItemType type, int num);
    static const ItemOriginalData* Find(const std::string& id) { return FindRecord(dict, id); }
    // Empties the registry and the views: for tests and tools that load several folders.
    static void ClearRegistry();

    static ItemOriginalData fromJson(RecordReader& r);
};

}  // namespace game
