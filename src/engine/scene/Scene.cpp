/*
 * The root list holds transforms, which these lookups follow to their game objects; Transform
 * edits the same list when an object is reparented or reordered.
 */
#include "engine/scene/Scene.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

GameObject& Scene::root(std::size_t i) const {
    if (i >= roots_.size())
        throw std::out_of_range("scene '" + name_ + "' has " + std::to_string(roots_.size()) +
                                " root objects, asked for " + std::to_string(i));
    return roots_[i]->gameObject();
}

// The list is a copy, so the caller may reparent or reorder roots while walking it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_)
        out.push_back(&t->gameObject());
    return out;
}

const Value* Scene::setting(std::string_view name) const {
    auto it = settings_.find(name);
    return it == settings_.end() ? nullptr : &it->second;
}

}  // namespace eng
