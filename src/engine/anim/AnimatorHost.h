#pragma once
// The animation host of the state machines and of game code that plays a state by name
// (fsm/FsmHosts.h): the object's Animator plays the state from its start, or, on an object with
// a ClipPlayer instead, the clip of that name. The AnimationSystem installs one while it runs,
// unless another host is installed already.

#include <string>

#include "engine/fsm/FsmHosts.h"

namespace eng {

class AnimatorHost final : public AnimationHost {
public:
    bool play(GameObject& object, const std::string& state) override;
};

}  // namespace eng
