#pragma once
// Plays an animation state on an object's animator through the animation host (FsmHosts.h):
// the object named by "target" (a name, or an object variable), else the machine's own object.
// Finishes on entry; a missing object, host or state is logged.

#include <optional>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

namespace eng {

class PlayAnimation : public FsmAction {
public:
    void load(ActionReader& in) override;
    void onEnter() override;

private:
    FsmParam state_;
    std::optional<FsmParam> target_;
};

void describe(TypeBuilder<PlayAnimation>& t);

}  // namespace eng
