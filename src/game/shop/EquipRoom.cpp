/*
 * Drives the room screen from one number, currentTabNum. A tab press sets it and redraws, or puts
 * it back to 0 and clears; the marker, name line and option lines are then worked out from that
 * number and the live profile, which is why Refresh can rebuild them after a change made
 * elsewhere. Startup finds the camera and may begin the entry coroutine. The screen is left either
 * for the shop, which learns the type through the match data, or back through a state machine.
 */
#include "game/shop/EquipRoom.h"

#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/content/ItemOriginalData.h"
#include "game/core/MachineNames.h"
#include "game/match/BridgeButtons.h"
#include "game/match/DataClass.h"
#include "game/profile/ShopRules.h"
#include "game/profile/UserData.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/shop/EquipRoomCamControl.h"
#include "game/shop/ItemOptSlot.h"
#include "game/shop/ShopParts.h"
#include "game/ui/Dialogue.h"
#include "game/ui/VelaTab.h"

namespace game {

void EquipRoom::Startup(const eng::Value& arg) {
    VelaObject::Startup();
    // An entry still waiting from an earlier start would otherwise reset the tab after this one.
    StopAllCoroutines();
    if (DataClass::Instance())
        if (eng::GameObject* cam = shopparts::namedObject("equipRoomCam"))
            camControl = cam->GetComponent<EquipRoomCamControl>();
    std::string how;
    // Only "enterRoom" replays the entry. With another argument, such as the "noAnim" sent by the
    // shop on its way back, the chosen tab is not reset and no flight is started here.
    if (arg.read(how) && how == kEnterRoom) StartCoroutine(enterRoutine());
}

eng::Routine EquipRoom::enterRoutine() {
    co_await eng::WaitForEndOfFrame{};
    if (camControl) camControl->EnterRoom();
    currentTabNum = 0;
    // A null option makes a line hide itself and forget what it showed.
    for (const auto& line : optionSlot)
        if (line) line->Init(nullptr);
    if (selectEffectObj) selectEffectObj->gameObject().SetActive(false);
    ShowObject(itemNameObj, false);
}

void EquipRoom::ButtonAct_TabSelectText(std::string tabNum) {
    // Text that does not parse as a tab number is dropped, so the open tab stays.
    if (int tab = 0; dialogue::parseOption(gameObject(), tabNum, tab)) ButtonAct_TabSelect(tab);
}

// Works as a toggle: with tab 3 open, pressing 3 sets the number to 0 and flies to the full shot,
// while pressing 5 goes straight to tab 5 without passing through the full shot.
void EquipRoom::ButtonAct_TabSelect(int tabNum) {
    if (tabNum == currentTabNum) {
        currentTabNum = 0;
        if (camControl) camControl->MoveToFullshot();
        // The number has to be 0 before this call, because UpdateOption reads it to decide what
        // the lines show.
        clearTab();
        return;
    }
    currentTabNum = tabNum;
    showTab();
    if (shop::TabType(tabNum) != ItemType::None && camControl) camControl->MoveToItemTab(shop::TabType(tabNum));
}

void EquipRoom::Refresh() {
    if (currentTabNum != 0) showTab();
}

void EquipRoom::clearTab() {
    if (selectEffectObj) selectEffectObj->gameObject().SetActive(false);
    ShowObject(itemNameObj, false);
    UpdateOption();
}

void EquipRoom::showTab() {
    // Tabs count from 1 and the list from 0, so tab 3 takes entry 2. Without a button the marker
    // is hidden rather than left on the previous tab.
    eng::Transform* button = tabEntry(buttonTransform, currentTabNum - 1);
    if (selectEffectObj) {
        selectEffectObj->gameObject().SetActive(button != nullptr);
        if (button) shopparts::placeAt(*selectEffectObj, *button);
    }
    UpdateOption();
    const ItemType type = shop::TabType(currentTabNum);
    UserData* profile = shopparts::liveProfile();
    // A tab without a type hides both name and marker; when only the profile is missing, the
    // marker stays on the pressed tab.
    if (type == ItemType::None || !profile) {
        ShowObject(itemNameObj, false);
        if (selectEffectObj && type == ItemType::None) selectEffectObj->gameObject().SetActive(false);
        return;
    }
    ShowObject(itemNameObj, true);
    const ItemOriginalData* equipped = profile->GetEquippedItem(type);
    // With nothing equipped, the type's own name stands in for the item's.
    SetLabel(itemNameText, equipped ? shopparts::loc(equipped->itemName) : shop::TypeCapsName(type));
}

void EquipRoom::UpdateOption() {
    const ItemType type = shop::TabType(currentTabNum);
    UserData* profile = shopparts::liveProfile();
    // Arrows are used up, so the room shows no options for them.
    const ItemOriginalData* equipped =
        profile && type != ItemType::None && type != ItemType::arrow ? profile->GetEquippedItem(type) : nullptr;
    for (std::size_t i = 0; i < optionSlot.size(); ++i)
        if (ItemOptSlot* line = optionSlot[i].get())
            line->Init(equipped && i < equipped->itemOption.size() ? &equipped->itemOption[i] : nullptr);
}

void EquipRoom::ButtonAct_Shop() {
    Open_ShopByType(shop::TabType(currentTabNum));
}

void EquipRoom::Open_ShopByType(ItemType type) {
    // Must be stored before the shop is started, since EquipShop::onEnable reads it to pick its
    // first tab and takes the bow when it is None.
    if (DataClass* data = DataClass::Instance()) data->gameData.currentItemSelectedType = type;
    if (SceneObjectProvider* registry = SceneObjectProvider::Instance()) {
        registry->StartupObject("equipShop");
        registry->StartupObject("equipShopObj");
    }
    Quit();
}

void EquipRoom::BackEvent() {
    const bool title = eng::Engine::current().scenes().activeSceneName() == "titleScene";
    // The title scene and the other scenes open the room from different machines, so the scene
    // name decides which one steps back. If there is no machine, nothing happens.
    eng::StateMachine* machine = title ? controllerMachine() : eng::StateMachineComponent::find(kStoryboard);
    if (machine) machine->returnToPrevious();
}

void describe(eng::TypeBuilder<EquipRoom>& t) {
    using R = EquipRoom;
    t.name("EquipRoom").base<VelaObject>();
    t.field("selectEffectObj", &R::selectEffectObj);
    t.field("itemNameObj", &R::itemNameObj);
    t.field("itemNameText", &R::itemNameText);
    t.field("optionSlot", &R::optionSlot);
    t.field("buttonTransform", &R::buttonTransform);
    // The name is bound to the text version, so a call by name passes a string and goes through
    // the parsing first.
    t.method("ButtonAct_TabSelect", &R::ButtonAct_TabSelectText);
    t.method("Refresh", &R::Refresh);
    t.method("UpdateOption", &R::UpdateOption);
    t.method("ButtonAct_Shop", &R::ButtonAct_Shop);
    t.method("BackEvent", &R::BackEvent);
}

}  // namespace game
