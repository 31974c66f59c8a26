/*
 * Spawn looks for a free entry of the same template and wakes it, or instantiates a copy and
 * records it; Despawn flips the entry back to free and deactivates the object. The entries hold
 * the objects weakly, so Spawn first clears out those whose object has been destroyed.
 */
#include "game/resources/ObjectPool.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/core/VelaUtility.h"

namespace game {

void ObjectPool::dropDestroyed() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.object; }),
                   entries_.end());
}

eng::GameObject* ObjectPool::Spawn(const std::shared_ptr<const eng::Template>& templ,
                                   eng::Transform* parent) {
    if (!templ) return nullptr;
    // Must come before the loop, which dereferences e.object without a test.
    dropDestroyed();
    eng::GameObject* parentObject = parent ? &parent->gameObject() : nullptr;
    for (auto& e : entries_) {
        // Templates are compared by pointer, so two equal templates loaded separately do not share
        // instances.
        if (e.spawned || e.templ != templ) continue;
        // A parent inside the free instance itself cannot take it; make a new one instead.
        if (parentObject && parent->IsChildOf(e.object->transform())) continue;
        e.spawned = true;
        // Moved while still inactive, so that it wakes up under its new parent.
        VelaUtility::setToChild(*e.object, parentObject);
        e.object->SetActive(true);
        return e.object.get();
    }
    eng::GameObject& made = templ->Instantiate(parent);
    made.SetActive(true);
    entries_.push_back({eng::Ref<eng::GameObject>(&made), templ, true});
    return &made;
}

bool ObjectPool::IsSpawned(const eng::GameObject& obj) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.spawned && e.object.get() == &obj; });
}

bool ObjectPool::Despawn(eng::GameObject& obj) {
    for (auto& e : entries_) {
        if (!e.spawned || e.object.get() != &obj) continue;
        // Marked free before deactivation, so a second Despawn from code run by it finds nothing
        // to do. The object stays under its last parent and is destroyed with it.
        e.spawned = false;
        if (obj.activeSelf()) obj.SetActive(false);
        return true;
    }
    return false;
}

// Destroyed objects keep their entry until the next Spawn, so both counts test the object as well.
std::size_t ObjectPool::spawnedCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& e) { return e.object && e.spawned; }));
}

std::size_t ObjectPool::freeCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& e) { return e.object && !e.spawned; }));
}

}  // namespace game
