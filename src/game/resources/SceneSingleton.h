#pragma once
// The first provider of a scene is the instance; a later one in the same scene removes itself
// (only the component: whatever else its object carries stays). One from another scene (the
// start scene's, kept across loads, or the scene being replaced, still alive while the next is
// built) gives way, and takes the instance back when the one that replaced it goes, so a later
// scene without a provider of its own still finds the surviving one.

#include <algorithm>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/GameObject.h"

namespace game {

// The providers that gave way, oldest first.
template <typename T>
std::vector<eng::Ref<T>>& waitingSceneInstances() {
    static std::vector<eng::Ref<T>> waiting;
    return waiting;
}

// True when self became (or already was) the instance.
template <typename T>
bool claimSceneInstance(eng::Ref<T>& instance, T* self) {
    if (instance && instance.get() != self &&
        &instance->gameObject().scene() == &self->gameObject().scene()) {
        eng::Destroy(self);
        return false;
    }
    if (instance && instance.get() != self) waitingSceneInstances<T>().push_back(instance);
    instance = self;
    return true;
}

// Called as self goes: the newest provider that gave way and is still there becomes the
// instance again. Returns the instance after it (null when none is left).
template <typename T>
T* releaseSceneInstance(eng::Ref<T>& instance, T* self) {
    auto& waiting = waitingSceneInstances<T>();
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                                 [self](const eng::Ref<T>& r) { return !r || r.get() == self; }),
                  waiting.end());
    if (instance.get() != self) return instance.get();
    instance.reset();
    // One going with the same scene hands it on again from its own destroy step.
    if (!waiting.empty()) {
        instance = waiting.back();
        waiting.pop_back();
    }
    return instance.get();
}

}  // namespace game
