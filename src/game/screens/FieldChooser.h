#pragma once
// What the friend and elite field choosers share: the field slots, the mark moved onto the
// chosen one, and the scrolled row placed so the chosen slot is in view.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/screens/FriendFieldSlot.h"

namespace game {

class FieldChooser : public eng::Component {
public:
    static constexpr float kSlotStep = 150;  // the row's width of one slot

    std::vector<eng::Ref<FriendFieldSlot>> fieldSlot;
    eng::Ref<eng::Transform> fieldSelFxObj;
    eng::Ref<eng::Transform> fieldContents;

protected:
    // Marks the slot of `bgId` as chosen and the others not, moves the mark onto it and, when
    // `scroll`, stops the row's glide and places it at the chosen slot.
    void ShowFields(const std::string& bgId, bool scroll);
};

void describe(eng::TypeBuilder<FieldChooser>& t);

}  // namespace game
