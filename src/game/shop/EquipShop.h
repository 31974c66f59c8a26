#pragma once
// The equipment shop, opened from the room: it pages through every item of one type, shows
// its model, name, price (the list price beside the sale price during a sale), state and
// options, and buys and equips. Started as the scene object "equipShop"; the type comes from
// the match state's currentItemSelectedType.

#include <array>
#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "game/content/ContentEnums.h"
#include "game/profile/ShopRules.h"
#include "game/ui/VelaObject.h"

namespace eng {
class GameObject;
class Text;
class Transform;
}  // namespace eng

namespace game {

class DotNaviagtor;
class EquipRoomCamControl;
class EquipRoomObj;
class EquipShopObj;
class ItemOptSlot;
class VelaCostControl;
class VelaTab;
struct ItemOriginalData;

class EquipShop : public VelaObject {
public:
    eng::Ref<eng::Text> itemNameText;
    eng::Ref<VelaCostControl> itemCost;
    eng::Ref<VelaCostControl> saleItemDescText;
    eng::Ref<VelaTab> stateTab;
    eng::Ref<eng::Text> itemDescText;
    eng::Ref<eng::GameObject> itemOptAnchor;
    std::vector<eng::Ref<ItemOptSlot>> itemOptSlot;
    std::vector<eng::Ref<eng::Transform>> buttonTransform;
    eng::Ref<eng::Transform> selectEffectObj;
    eng::Ref<DotNaviagtor> dotNavigator;
    eng::Ref<eng::Text> useText;
    eng::Ref<eng::Text> equippedText;
    eng::Ref<eng::Text> buyText;
    // Found by name when enabled: "equipRoomObj", "equipShopObj", "equipRoomCam".
    eng::Ref<EquipRoomObj> equipRoomObjControl;
    eng::Ref<EquipShopObj> equipShopObjControl;
    eng::Ref<EquipRoomCamControl> camControl;

    ItemType currentTab = ItemType::bow;
    std::array<int, shop::kTypeCount> currentPage{};
    bool isSale = false;
    float dcValue = 0;

    void ButtonAct_TabSelect(int tabNum);
    void ButtonAct_Next() { turnPage(1); }
    void ButtonAct_Prev() { turnPage(-1); }
    void ButtonAct_Equip();
    void ButtonAct_Purchase();
    void ButtonAct_Back() { BackEvent(); }
    void BackEvent();
    // The item state of the item on the page; -1 when the page has none.
    int GetCurrentItemState() const;
    void UpdateCurrentItem();
    // The item on the current page of the current tab; null when there is none.
    const ItemOriginalData* currentItem() const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void ButtonAct_TabSelectText(std::string tabNum);
    int& page() { return currentPage[static_cast<std::size_t>(shop::TypeIndex(currentTab))]; }
    void turnPage(int step);
    friend void describe(eng::TypeBuilder<EquipShop>& t);
};

void describe(eng::TypeBuilder<EquipShop>& t);

}  // namespace game
