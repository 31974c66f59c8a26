/*
 * Looks up the configured item, works out its state against the live profile and draws the slot
 * from the two. UpdateSlot runs on enabling and whenever the panel asks for it. A tap goes the
 * other way, as a message to the activator, which then reads the state and itemData stored here.
 */
#include "game/shop/ItemSlotInGame.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/content/ItemOriginalData.h"
#include "game/profile/ShopRules.h"
#include "game/profile/UserData.h"
#include "game/shop/ShopParts.h"
#include "game/shop/VelaCostControl.h"
#include "game/ui/Dialogue.h"
#include "game/ui/VelaTab.h"

namespace game {

void ItemSlotInGame::UpdateSlot() {
    // Set before the profile is checked, and null for an unknown id; the panel tests for that null
    // before it buys or switches.
    itemData = ItemOriginalData::Find(itemID);
    UserData* profile = shopparts::liveProfile();
    if (!itemData) {
        eng::log::warning(gameObject().name() + ": no item \"" + itemID + "\" for this slot");
        return;
    }
    if (!profile) return;
    dialogue::showIcon(itemImage.get(), itemData->itemSprite, itemImage && !itemImage->preserveAspect);
    // An item without options gets an empty text, so that no earlier option stays on the slot.
    SetLabel(ItemSimpleDescText,
                       itemData->itemOption.empty() ? std::string() : itemData->itemOption.front().GetOptString());
    state = shop::SlotState(*profile, itemID);
    ShowObject(isEquippedMark, state == shop::kSlotEquipped);
    // The price is written only for a slot for sale; in the other states buyCost keeps its last
    // one.
    if (state == shop::kSlotForSale && buyCost) buyCost->Cost(shop::PriceAt(itemData->standardCost, shopparts::saleRate()));
    // The state number doubles as the tab's entry, so the tab's entries must follow the order of
    // the kSlot constants.
    if (stateTab) stateTab->TabSelect(state);
}

void ItemSlotInGame::ButtonAct_Self() {
    if (activator) activator->SendMessage("SelectSlot", eng::Value(this));
}

void describe(eng::TypeBuilder<ItemSlotInGame>& t) {
    using S = ItemSlotInGame;
    t.name("ItemSlotInGame");
    t.field("activator", &S::activator);
    t.field("itemID", &S::itemID);
    t.field("itemImage", &S::itemImage);
    t.field("isEquippedMark", &S::isEquippedMark);
    t.field("buyCost", &S::buyCost);
    t.field("ItemSimpleDescText", &S::ItemSimpleDescText);
    t.field("stateTab", &S::stateTab);
    t.method("ButtonAct_Self", &S::ButtonAct_Self);
    t.method("UpdateSlot", &S::UpdateSlot);
}

}  // namespace game
