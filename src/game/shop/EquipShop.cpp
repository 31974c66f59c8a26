/*
 * Shows one item at a time, the one picked by currentTab and that type's entry in currentPage. Tab
 * changes, page turns, equips and successful purchases change this state or the profile and then
 * call UpdateCurrentItem, which redraws the panel and the 3D display. onEnable finds the partner
 * objects, reads the starting type from the match data and sets the pages; onDisable saves the
 * profile and brings the room's display back. BackEvent updates the room before closing the shop.
 */
#include "game/shop/EquipShop.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/content/ItemOriginalData.h"
#include "game/core/VelaUtility.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/shop/EquipRoom.h"
#include "game/shop/EquipRoomCamControl.h"
#include "game/shop/EquipRoomObj.h"
#include "game/shop/EquipShopObj.h"
#include "game/shop/ItemOptSlot.h"
#include "game/shop/NotEnoughCredit.h"
#include "game/shop/ShopParts.h"
#include "game/shop/VelaCostControl.h"
#include "game/ui/Dialogue.h"
#include "game/ui/DotNaviagtor.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {

// Gives null both when the object is missing and when it lacks the component, so the refs it fills
// have to be tested before use.
template <typename T>
T* componentOf(const std::string& name) {
    eng::GameObject* object = shopparts::namedObject(name);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void EquipShop::onCreate() {
    // The sale is the one running when the shop was made.
    dcValue = shopparts::saleRate();
    // A rate of 0 or less counts as no sale, and the price and purchase calls below are then given
    // 0.
    isSale = dcValue > 0;
}

void EquipShop::onEnable() {
    DataClass* data = DataClass::Instance();
    if (!data || !data->userData()) return;
    equipRoomObjControl = componentOf<EquipRoomObj>("equipRoomObj");
    equipShopObjControl = componentOf<EquipShopObj>("equipShopObj");
    camControl = componentOf<EquipRoomCamControl>("equipRoomCam");
    currentTab = data->gameData.currentItemSelectedType;
    // None arrives when the shop is opened without a chosen type; the bow page is the fallback.
    if (currentTab == ItemType::None) currentTab = ItemType::bow;
    // The room's gear is taken down while the shop is open, and onDisable starts it again.
    if (SceneObjectProvider* registry = SceneObjectProvider::Instance()) registry->QuitObject("equipRoomObj");
    // The character page is left where it was last viewed.
    for (ItemType type : {ItemType::bow, ItemType::arrow, ItemType::bowString, ItemType::quiver, ItemType::glove})
        currentPage[static_cast<std::size_t>(shop::TypeIndex(type))] = shop::EquippedPage(*data->userData(), type);
    // Has to follow the page setup, because selecting the tab draws the item on its page at once.
    ButtonAct_TabSelect(shop::TabOfType(currentTab));
}

void EquipShop::onDisable() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    // Equipping does not save by itself, so this call stores the equips made during the visit.
    data->SaveUserData();
    if (camControl) camControl->TurnOnCam();
    if (SceneObjectProvider* registry = SceneObjectProvider::Instance()) registry->StartupObject("equipRoomObj");
}

void EquipShop::ButtonAct_TabSelect(int tabNum) {
    // The marker moves only if the tab has a button, but the tab changes either way.
    if (selectEffectObj)
        if (eng::Transform* button = tabEntry(buttonTransform, tabNum - 1))
            shopparts::placeAt(*selectEffectObj, *button);
    // Pages are kept per type, so coming back to a tab during the same visit shows the item left
    // there.
    currentTab = shop::TabType(tabNum);
    UpdateCurrentItem();
}

void EquipShop::ButtonAct_TabSelectText(std::string tabNum) {
    if (int tab = 0; dialogue::parseOption(gameObject(), tabNum, tab)) ButtonAct_TabSelect(tab);
}

const ItemOriginalData* EquipShop::currentItem() const {
    return ItemOriginalData::GetItemOriginalData(
        currentTab, currentPage[static_cast<std::size_t>(shop::TypeIndex(currentTab))]);
}

void EquipShop::UpdateCurrentItem() {
    const ItemOriginalData* item = currentItem();
    UserData* profile = shopparts::liveProfile();
    // Without an item or a profile the panel keeps what it last showed.
    if (!item || !profile) return;
    using shopparts::loc;
    // Characters are hired and entered rather than bought and used, so the three labels take other
    // words on their tab.
    const bool people = currentTab == ItemType::character;
    SetLabel(useText, loc(people ? "enter" : "use"));
    SetLabel(buyText, loc(people ? "hire" : "buy"));
    SetLabel(equippedText, loc(people ? "participating" : "equippedItem"));
    if (equipShopObjControl) equipShopObjControl->UpdateShopObj(*item);
    SetLabel(itemNameText, loc(item->itemName));

    if (saleItemDescText) {
        // The list price line appears only beside a sale price, and never for free items, which
        // have no price to compare.
        const bool showList = isSale && item->standardCost.type != VelaCostType::free;
        saleItemDescText->gameObject().SetActive(showList);
        if (showList) saleItemDescText->Cost(item->standardCost);
    }
    if (itemCost) itemCost->Cost(shop::PriceAt(item->standardCost, isSale ? dcValue : 0));
    if (stateTab) stateTab->TabSelect(shop::ShopStateEntry(*profile, *item));

    ShowObject(itemOptAnchor, !item->itemOption.empty());
    for (std::size_t i = 0; i < itemOptSlot.size(); ++i)
        if (ItemOptSlot* line = itemOptSlot[i].get())
            line->Init(i < item->itemOption.size() ? &item->itemOption[i] : nullptr);

    if (dotNavigator) {
        const auto* view = ItemOriginalData::GetItemList(currentTab);
        // The dots are given the number of items and the current page, with 0 items when the type
        // has no list.
        dotNavigator->UpdateDot(view ? static_cast<int>(view->size()) : 0, page());
    }
}

void EquipShop::turnPage(int step) {
    const auto* view = ItemOriginalData::GetItemList(currentTab);
    // An empty list has no page to turn to and would hand 0 to the modulus below.
    if (!view || view->empty()) return;
    // Wraps at both ends: with five items, Next on page 4 leads to page 0 and Prev on page 0 to
    // page 4.
    page() = VelaUtility::CircularModInt(page() + step, static_cast<int>(view->size()));
    UpdateCurrentItem();
}

int EquipShop::GetCurrentItemState() const {
    const ItemOriginalData* item = currentItem();
    UserData* profile = shopparts::liveProfile();
    return item && profile ? profile->GetCurrentItemState(item->id) : -1;
}

void EquipShop::ButtonAct_Equip() {
    const ItemOriginalData* item = currentItem();
    UserData* profile = shopparts::liveProfile();
    // The rules are checked here as well as shown by the state tab, so a press that does not apply
    // changes nothing.
    if (!item || !profile || !shop::CanEquip(*profile, *item)) return;
    profile->EquipItem(item->id);
    UpdateCurrentItem();
}

void EquipShop::ButtonAct_Purchase() {
    const ItemOriginalData* item = currentItem();
    DataClass* data = DataClass::Instance();
    UserData* profile = data ? data->userData() : nullptr;
    // An item the rules do not offer for sale is ignored silently; only a purchase that then fails
    // brings up the notice below.
    if (!item || !profile || !shop::CanBuyInShop(*profile, *item)) return;
    // Uses the same rate as UpdateCurrentItem, so the sum charged follows the price on display.
    if (!shop::BuyInShop(*profile, *item, isSale ? dcValue : 0)) {
        NotEnoughCredit::PopNotEnoughDig(item->standardCost);
        return;
    }
    UpdateCurrentItem();
    // Saved right away, unlike an equip, so a purchase does not wait for the shop to close.
    data->SaveUserData();
}

void EquipShop::BackEvent() {
    // Rebuilds the gear and then the room's panel from the profile, so both match what was
    // equipped here.
    if (equipRoomObjControl) equipRoomObjControl->UpdateItem();
    if (eng::GameObject* room = shopparts::namedObject("equipRoom"))
        if (auto* roomUi = room->GetComponent<EquipRoom>()) roomUi->Refresh();
    if (SceneObjectProvider* registry = SceneObjectProvider::Instance()) {
        // With kNoAnim the room skips its entry routine, which would reset the open tab and fly
        // the camera in again.
        registry->StartupObject("equipRoom", eng::Value(std::string(EquipRoom::kNoAnim)));
        registry->QuitObject("equipShopObj");
    }
    Quit();
}

void describe(eng::TypeBuilder<EquipShop>& t) {
    using S = EquipShop;
    t.name("EquipShop").base<VelaObject>();
    t.field("itemNameText", &S::itemNameText);
    t.field("itemCost", &S::itemCost);
    t.field("saleItemDescText", &S::saleItemDescText);
    t.field("stateTab", &S::stateTab);
    t.field("itemDescText", &S::itemDescText);
    t.field("itemOptAnchor", &S::itemOptAnchor);
    t.field("itemOptSlot", &S::itemOptSlot);
    t.field("buttonTransform", &S::buttonTransform);
    t.field("selectEffectObj", &S::selectEffectObj);
    t.field("dotNavigator", &S::dotNavigator);
    t.field("useText", &S::useText);
    t.field("equippedText", &S::equippedText);
    t.field("buyText", &S::buyText);
    // Bound to the text version, as callers by name pass the tab as a string.
    t.method("ButtonAct_TabSelect", &S::ButtonAct_TabSelectText);
    t.method("ButtonAct_Next", &S::ButtonAct_Next);
    t.method("ButtonAct_Prev", &S::ButtonAct_Prev);
    t.method("ButtonAct_Equip", &S::ButtonAct_Equip);
    t.method("ButtonAct_Purchase", &S::ButtonAct_Purchase);
    t.method("ButtonAct_Back", &S::ButtonAct_Back);
    t.method("BackEvent", &S::BackEvent);
    t.method("GetCurrentItemState", &S::GetCurrentItemState);
}

}  // namespace game
