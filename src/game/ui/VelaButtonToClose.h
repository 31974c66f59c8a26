#pragma once
// A close button: a press closes parentObj through the named-object registry (quit, or kill
// with closeAndDestroy) at the end of the frame, so the press finishes on a live screen first;
// at once with ignoreWaitEndOfFrame or when the button's object is inactive.

#include "engine/reflect/Object.h"
#include "engine/scene/Routine.h"
#include "game/ui/VelaButtonToAction.h"

namespace eng {
class GameObject;
}

namespace game {

class VelaButtonToClose : public VelaButtonToAction {
public:
    eng::Ref<eng::GameObject> parentObj;
    bool closeAndDestroy = false;
    bool ignoreWaitEndOfFrame = false;

    void ButtonAct() override;

private:
    void close();
    eng::Routine closeAtEndOfFrame();
};

void describe(eng::TypeBuilder<VelaButtonToClose>& t);

}  // namespace game
