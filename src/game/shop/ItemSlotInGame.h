#pragma once
// One slot of the in-match item shop: a configured arrow with its icon, its first option, its
// price at sale and whether it is equipped, owned or for sale. A tap hands the slot to its
// panel ("SelectSlot").

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Text;
class UIImage;
}  // namespace eng

namespace game {

class VelaCostControl;
class VelaTab;
struct ItemOriginalData;

class ItemSlotInGame : public eng::Component {
public:
    eng::Ref<eng::GameObject> activator;
    std::string itemID;
    eng::Ref<eng::UIImage> itemImage;
    eng::Ref<eng::GameObject> isEquippedMark;
    eng::Ref<VelaCostControl> buyCost;
    eng::Ref<eng::Text> ItemSimpleDescText;
    eng::Ref<VelaTab> stateTab;
    int state = 0;  // shop::kSlotForSale, kSlotEquipped, kSlotOwned
    const ItemOriginalData* itemData = nullptr;

    // Reads the record of itemID and draws the slot; an unknown id is logged and left blank.
    void UpdateSlot();
    void ButtonAct_Self();

protected:
    void onEnable() override { UpdateSlot(); }
};

void describe(eng::TypeBuilder<ItemSlotInGame>& t);

}  // namespace game
