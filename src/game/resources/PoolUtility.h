#pragma once
// The game's named object pools. A pool is made on the first Spawn of its name (the empty
// name is a pool too); despawning gives an instance back for reuse, and an object that no pool
// holds as spawned is only deactivated.

#include <map>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Template.h"
#include "game/resources/ObjectPool.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class PoolUtility {
public:
    // Nothing for a missing object or an empty pool name. An instance spawned in that pool goes
    // back to it; anything else is deactivated, unless dontTriggerNoSpawned.
    static void Despawn(const std::string& poolName, eng::Transform* obj, bool dontTriggerNoSpawned = false);
    // Through the object's VelaDelayedDespawn when it has one, else Despawn at once.
    static void DelayedDespawn(const std::string& poolName, eng::Transform* obj, float time);

    // An active instance of templ from the pool (made on first use), under parent or at the
    // roots; null for a missing template.
    static eng::Transform* Spawn(const std::string& poolName,
                                 const std::shared_ptr<const eng::Template>& templ,
                                 eng::Transform* parent = nullptr);
    static eng::Transform* Spawn(const std::string& poolName,
                                 const std::shared_ptr<const eng::Template>& templ, glm::vec3 position,
                                 glm::quat rotation, eng::Transform* parent = nullptr);
    // Under the object carrying parentTag; null (and logged) when no object carries it.
    static eng::Transform* Spawn(const std::string& poolName,
                                 const std::shared_ptr<const eng::Template>& templ,
                                 const std::string& parentTag);

    // The pool of that name, or null when it was never made.
    static ObjectPool* Find(const std::string& poolName);
    static bool IsSpawned(const std::string& poolName, const eng::GameObject& obj);
    // Forgets every pool (their instances stay where they are); for a fresh run.
    static void Reset() { pools().clear(); }

private:
    static std::map<std::string, ObjectPool>& pools();
};

}  // namespace game
