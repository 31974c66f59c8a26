/*
 * Puts the item EquipShop is drawing on its 3D stage. The type index picks both the stage and the
 * anchor, and if one is missing the other is still updated.
 */
#include "game/shop/EquipShopObj.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "game/content/ItemOriginalData.h"
#include "game/profile/ShopRules.h"
#include "game/shop/ShopParts.h"
#include "game/ui/VelaTab.h"

namespace game {

void EquipShopObj::UpdateShopObj(const ItemOriginalData& item) {
    // Keeps the address and not a copy, so the item must outlive its time on display.
    originalData = &item;
    const int index = shop::TypeIndex(item.itemType);
    if (itemTab) itemTab->TabSelect(index);
    if (eng::Transform* anchor = tabEntry(itemAnchor, index))
        shopparts::fillWithTemplate(*anchor, item.resShowcaseTemplate);
}

void describe(eng::TypeBuilder<EquipShopObj>& t) {
    t.name("EquipShopObj");
    t.field("itemAnchor", &EquipShopObj::itemAnchor);
    t.field("itemTab", &EquipShopObj::itemTab);
}

}  // namespace game
