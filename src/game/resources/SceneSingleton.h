#pragma once
// The first provider of a scene is the instance; a later one in the same scene removes itself
// (only the component: whatever else its object carries stays). One from the scene being
// replaced, still alive while the next scene is built, gives way.

#include "engine/reflect/Object.h"
#include "engine/scene/GameObject.h"

namespace game {

// True when self became (or already was) the instance.
template <typename T>
bool claimSceneInstance(eng::Ref<T>& instance, T* self) {
    if (instance && instance.get() != self &&
        &instance->gameObject().scene() == &self->gameObject().scene()) {
        eng::Destroy(self);
        return false;
    }
    instance = self;
    return true;
}

}  // namespace game
