#pragma once
// The gear on display in the equipment room: the showcase model of each equipped item on its
// type's anchor, and the consumable arrows "aw02" to "aw07" that are owned on theirs.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

namespace game {

class EquipRoomObj : public eng::Component {
public:
    static constexpr int kArrowShelves = 6;

    // By type index (the arrow's is not used).
    std::vector<eng::Ref<eng::Transform>> itemAnchor;
    // Spelled as authored: the anchors of "aw02" to "aw07".
    std::vector<eng::Ref<eng::Transform>> arrowAnchow;

    void UpdateItem();
    void Refresh() { UpdateItem(); }

protected:
    void onEnable() override { UpdateItem(); }
};

void describe(eng::TypeBuilder<EquipRoomObj>& t);

}  // namespace game
