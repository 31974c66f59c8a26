#pragma once
// What the shot-camera pieces share: the fired arrow, taking a pose, playing a rig's clip, the
// slot of a single instance.

#include <string>

#include "engine/reflect/Object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// The transform of the arrow fired last; null before one or once it is gone.
eng::Transform* FiredArrow();
// `to` takes the world position and rotation of `from`.
void TakePose(eng::Transform& to, const eng::Transform& from);
// Plays the state on the object's animator; nothing without an animation system or a state.
void PlayRigAnimation(eng::GameObject& rig, const std::string& state);

// The slot of a camera piece's single instance; a destroyed one reads null.
template <typename T>
eng::Ref<T>& InstanceSlot() {
    static eng::Ref<T> slot;
    return slot;
}

}  // namespace game
