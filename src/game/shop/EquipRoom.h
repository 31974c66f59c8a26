#pragma once
// The equipment room's screen: one tab per item type over the 3D room. Choosing a tab flies
// the camera to that gear and shows the equipped item's name and options; choosing it again
// goes back to the full shot. The shop opens on the chosen type.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Routine.h"
#include "game/content/ContentEnums.h"
#include "game/ui/VelaObject.h"

namespace eng {
class GameObject;
class Text;
class Transform;
}  // namespace eng

namespace game {

class EquipRoomCamControl;
class ItemOptSlot;

class EquipRoom : public VelaObject {
public:
    static constexpr const char* kEnterRoom = "enterRoom";
    static constexpr const char* kNoAnim = "noAnim";

    eng::Ref<eng::Transform> selectEffectObj;
    eng::Ref<eng::GameObject> itemNameObj;
    eng::Ref<eng::Text> itemNameText;
    std::vector<eng::Ref<ItemOptSlot>> optionSlot;
    std::vector<eng::Ref<eng::Transform>> buttonTransform;  // tab t at t - 1
    eng::Ref<EquipRoomCamControl> camControl;               // "equipRoomCam"
    int currentTabNum = 0;                                  // 0: none
    ItemType currentTabType = ItemType::None;               // not used

    using VelaObject::Startup;
    // "enterRoom" runs the entry: the camera's flight in, no tab, nothing shown.
    void Startup(const eng::Value& arg) override;
    void ButtonAct_TabSelect(int tabNum);
    void Refresh();
    void UpdateOption();
    void ButtonAct_Shop();
    void Open_ShopByType(ItemType type);
    // Back to the previous state of the machine that opened the room.
    void BackEvent();

private:
    eng::Routine enterRoutine();
    void ButtonAct_TabSelectText(std::string tabNum);
    void clearTab();
    void showTab();
    friend void describe(eng::TypeBuilder<EquipRoom>& t);
};

void describe(eng::TypeBuilder<EquipRoom>& t);

}  // namespace game
