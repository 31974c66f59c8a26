#pragma once
// One named pool: the instances it made, per template, each either spawned (out, active) or
// free (back, inactive, ready for reuse). Instances are held weakly, so one destroyed by
// anything else (its scene unloading, a parent destroyed) simply drops out of the pool.

#include <memory>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Template.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class ObjectPool {
public:
    // A free instance of templ made active under parent (local origin, scale 1) or a new copy
    // of it there; null for a null template.
    eng::GameObject* Spawn(const std::shared_ptr<const eng::Template>& templ, eng::Transform* parent);
    bool IsSpawned(const eng::GameObject& obj) const;
    // Gives a spawned instance back: it is free from now on and deactivated; false (and
    // nothing done) when this pool does not hold it as spawned.
    bool Despawn(eng::GameObject& obj);

    std::size_t spawnedCount() const;
    std::size_t freeCount() const;

private:
    struct Entry {
        eng::Ref<eng::GameObject> object;
        std::shared_ptr<const eng::Template> templ;
        bool spawned = false;
    };
    void dropDestroyed();
    std::vector<Entry> entries_;
};

}  // namespace game
