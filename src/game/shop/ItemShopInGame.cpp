/*
 * Pauses the match while the panel is enabled and turns a tap on a slot into buying or switching
 * an arrow. SelectSlot filters the tap and may ask first, ActionItemSelect decides by the slot's
 * state, and ItemBuy pays. A switch or a completed purchase ends in arrowChanged, which recomputes
 * the options and then refreshes models, listeners and slots. The decisions rest on the state each
 * slot stored at its last UpdateSlot, so the slots must be redrawn after every change.
 */
#include "game/shop/ItemShopInGame.h"

#include "engine/fsm/FsmHosts.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "game/content/ItemOriginalData.h"
#include "game/core/MachineNames.h"
#include "game/match/DataClass.h"
#include "game/profile/ShopRules.h"
#include "game/profile/UserData.h"
#include "game/shop/CharOutfit.h"
#include "game/shop/ItemSlotInGame.h"
#include "game/shop/NotEnoughCredit.h"
#include "game/shop/ShopHosts.h"
#include "game/shop/ShopParts.h"
#include "game/ui/Dialogue.h"
#include "game/ui/ToasterMessage.h"

namespace game {

void ItemShopInGame::onEnable() {
    VelaAnimateClose::onEnable();
    // Paired with ResumeGame in onDisable. The host is looked up anew each time, so one that went
    // away while the panel was open is skipped.
    if (ShopMatchHost* match = ShopMatchHost::current()) match->PauseGame();
}

void ItemShopInGame::onDisable() {
    VelaAnimateClose::onDisable();
    if (ShopMatchHost* match = ShopMatchHost::current()) match->ResumeGame();
}

void ItemShopInGame::SelectSlot(ItemSlotInGame* slot) {
    UserData* profile = shopparts::liveProfile();
    if (!slot || !profile || slot->state == shop::kSlotEquipped) return;
    // With no consumable arrow in use a switch costs nothing, so the choice goes on as if the
    // player had answered yes (0).
    if (!shop::ConsumableArrowInUse(*profile)) {
        ActionItemSelect(slot, 0);
        return;
    }
    const ItemOriginalData* inUse = profile->GetEquippedItem(ItemType::arrow);
    // The answer comes later, so the callback holds Refs and tests both before it acts.
    eng::Ref<ItemShopInGame> self(this);
    eng::Ref<ItemSlotInGame> chosen(slot);
    using shopparts::loc;
    Dialogue::Pop(loc("alreadyUseItem"), inUse ? inUse->itemSprite : "", loc("alreadyUseItemDesc"), loc("ok"),
                  loc("cancel"), [self, chosen](int answer) {
                      if (self && chosen) self->ActionItemSelect(chosen.get(), answer);
                  });
}

void ItemShopInGame::ActionItemSelect(ItemSlotInGame* slot, int selectNum) {
    UserData* profile = shopparts::liveProfile();
    // Profile and record are checked again, because this also runs from a dialogue's answer, some
    // time after the tap.
    if (selectNum != 0 || !slot || !slot->itemData || !profile) return;
    if (slot->state == shop::kSlotOwned) {
        shop::SwitchArrow(*profile, slot->itemID);
        arrowChanged();
    } else if (slot->state == shop::kSlotForSale) {
        // This price only chooses between buying and the not-enough message; BuyArrowInMatch gets
        // the record and the rate and can still refuse.
        const VelaCost price = shop::PriceAt(slot->itemData->standardCost, shopparts::saleRate());
        if (profile->IsExistCost(price))
            ItemBuy(slot, 0);
        else
            NotEnoughCredit::PopNotEnoughDig(price);
    }
}

void ItemShopInGame::ItemBuy(ItemSlotInGame* slot, int selectNum) {
    UserData* profile = shopparts::liveProfile();
    if (selectNum != 0 || !slot || !slot->itemData || !profile) return;
    // A refused purchase ends here: no toast, no refresh and no BACK event.
    if (!shop::BuyArrowInMatch(*profile, *slot->itemData, shopparts::saleRate())) return;
    if (ToasterMessage* toaster = ToasterMessage::Instance())
        toaster->SetSimpleMessage(shopparts::loc("itemPurchased"), "");
    arrowChanged();
}

void ItemShopInGame::arrowChanged() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    // Comes first, so that whatever is refreshed or notified below finds the new arrow's options.
    data->UpdateFinalOption();
    // Without an outfit in the scene there is no model to refresh, and the first-person aim
    // animation is not started either.
    if (!eng::FindObjectsOfType<CharOutfit>().empty()) {
        for (CharOutfit* outfit : eng::FindObjectsOfType<CharOutfit>())
            outfit->Refresh();
        if (eng::GameObject* firstPerson = data->gameData.current1stModel.get())
            if (eng::AnimationHost* anim = eng::AnimationHost::current()) anim->play(*firstPerson, "aimReady");
    }
    data->gameData.OnItemEquipChange.doAction();
    UpdateAllSlots();
    // Sent last: leaving the shop can disable this panel, which resumes the match, and by then
    // everything is up to date.
    if (eng::StateMachine* storyboard = eng::StateMachineComponent::find(kStoryboard)) storyboard->sendEvent("BACK");
}

void ItemShopInGame::UpdateAllSlots() {
    for (const auto& slot : itemSlot)
        if (slot) slot->UpdateSlot();
}

void describe(eng::TypeBuilder<ItemShopInGame>& t) {
    t.name("ItemShopInGame").base<VelaAnimateClose>();
    t.field("itemSlot", &ItemShopInGame::itemSlot);
    t.method("SelectSlot", &ItemShopInGame::SelectSlot);
    t.method("UpdateAllSlots", &ItemShopInGame::UpdateAllSlots);
}

}  // namespace game
