#pragma once
// The equipment shop's 3D display: the showcase model of the item on the page, on its type's
// anchor, with the type's stage selected.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

namespace game {

class VelaTab;
struct ItemOriginalData;

class EquipShopObj : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> itemAnchor;  // by type index
    eng::Ref<VelaTab> itemTab;                          // entry by type index
    const ItemOriginalData* originalData = nullptr;     // the item shown

    void UpdateShopObj(const ItemOriginalData& item);
};

void describe(eng::TypeBuilder<EquipShopObj>& t);

}  // namespace game
