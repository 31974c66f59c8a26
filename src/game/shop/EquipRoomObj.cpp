/*
 * Dresses the room's anchors from the live profile in two passes, equipped gear first and then the
 * arrow shelves. It runs on enable and when EquipShop goes back to the room, so new purchases and
 * equips show up.
 */
#include "game/shop/EquipRoomObj.h"

#include <algorithm>
#include <cstdio>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "game/content/ItemOriginalData.h"
#include "game/profile/ShopRules.h"
#include "game/profile/UserData.h"
#include "game/shop/ShopParts.h"
#include "game/ui/VelaTab.h"

namespace game {

void EquipRoomObj::UpdateItem() {
    UserData* profile = shopparts::liveProfile();
    if (!profile) return;
    // The arrow type is left out because arrows have shelves of their own below.
    for (ItemType type : {ItemType::bow, ItemType::bowString, ItemType::quiver, ItemType::glove,
                          ItemType::character}) {
        eng::Transform* anchor = tabEntry(itemAnchor, shop::TypeIndex(type));
        if (!anchor) continue;
        const ItemOriginalData* equipped = profile->GetEquippedItem(type);
        shopparts::fillWithTemplate(*anchor, equipped ? equipped->resShowcaseTemplate : "");
    }
    const auto& owned = profile->purchasedItem;
    for (int i = 0; i < kArrowShelves; ++i) {
        eng::Transform* anchor = tabEntry(arrowAnchow, i);
        // Skipping an empty shelf does not shift the others, since the id comes from the shelf
        // number.
        if (!anchor) continue;
        char id[8];
        // Shelf 0 gives "aw02" and shelf 5 "aw07"; with the terminator that is 5 of the 8 bytes.
        std::snprintf(id, sizeof id, "aw%02d", i + 2);
        const ItemOriginalData* arrow = ItemOriginalData::Find(id);
        // An arrow has to exist in the item data as well as among the purchases.
        const bool have = arrow && std::find(owned.begin(), owned.end(), id) != owned.end();
        shopparts::fillWithTemplate(*anchor, have ? arrow->resShowcaseTemplate : "");
    }
}

void describe(eng::TypeBuilder<EquipRoomObj>& t) {
    t.name("EquipRoomObj");
    t.field("itemAnchor", &EquipRoomObj::itemAnchor);
    t.field("arrowAnchow", &EquipRoomObj::arrowAnchow);
    t.method("UpdateItem", &EquipRoomObj::UpdateItem);
    t.method("Refresh", &EquipRoomObj::Refresh);
}

}  // namespace game
