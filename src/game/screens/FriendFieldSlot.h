#pragma once
// One field on the friend and elite field choosers: the field's picture on the slot's own
// image, white when chosen and grey otherwise, and the lock mark while no season played on
// that field is unlocked. Tapped while open, it tells its activator "SelectField".

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/GameObject.h"
#include "game/ui/VelaButtonToAction.h"

namespace game {

class FriendFieldSlot : public VelaButtonToAction {
public:
    static constexpr const char* kSelectMessage = "SelectField";

    eng::Ref<eng::GameObject> activator;
    std::string bgId;
    eng::Ref<eng::GameObject> lockObj;

    void Init(bool isSelect);
    bool IsLocked() const;
    void ButtonAct_Select();
    void ButtonAct() override { ButtonAct_Select(); }
};

void describe(eng::TypeBuilder<FriendFieldSlot>& t);

}  // namespace game
