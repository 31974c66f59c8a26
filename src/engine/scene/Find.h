#pragma once
// Scene-wide searches by type, over the active objects of the loaded scenes (the active scene
// first, then the survivors), in hierarchy order. They walk the whole scene: for use at set-up
// and on events, not every frame.

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

// The first component that is a T or a subclass of T, or nullptr.
template <typename T>
T* FindObjectOfType() {
    T* found = nullptr;
    Engine::current().world().findObject(
        [&](GameObject& o) { return (found = o.GetComponent<T>()) != nullptr; });
    return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    Engine::current().world().findObject([&](GameObject& o) {
        for (T* c : o.GetComponents<T>())
            out.push_back(c);
        return false;
    });
    return out;
}

}  // namespace eng
