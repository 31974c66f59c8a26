#pragma once
// A piece of gear in the room that opens the shop of its type when touched: a touch that has
// just begun and is not over the screen's UI casts a ray from the room camera, and when the
// first thing it meets is this object the room opens the shop.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/content/ContentEnums.h"

namespace eng {
class GameObject;
}

namespace game {

class EquipRoomItemSelect : public eng::Component {
public:
    eng::Ref<eng::GameObject> camObject;
    ItemType type = ItemType::None;

protected:
    void onUpdate() override;
};

void describe(eng::TypeBuilder<EquipRoomItemSelect>& t);

}  // namespace game
