/*
 * Maps names to pools and works on transforms where ObjectPool works on game objects. The Spawn
 * overloads all end in the first one, which creates the pool when needed, while the despawning
 * side looks pools up with Find and so never creates one. DelayedDespawn hands the job to a
 * component on the object if there is one.
 */
#include "game/resources/PoolUtility.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/resources/VelaDelayedDespawn.h"

namespace game {

// A function-local static is built on the first call, so pools can be used during static
// initialisation too.
std::map<std::string, ObjectPool>& PoolUtility::pools() {
    static std::map<std::string, ObjectPool> all;
    return all;
}

// Adding other pools does not move a map's elements, so the pointer stays good until Reset.
ObjectPool* PoolUtility::Find(const std::string& poolName) {
    auto found = pools().find(poolName);
    return found == pools().end() ? nullptr : &found->second;
}

bool PoolUtility::IsSpawned(const std::string& poolName, const eng::GameObject& obj) {
    ObjectPool* pool = Find(poolName);
    return pool && pool->IsSpawned(obj);
}

void PoolUtility::Despawn(const std::string& poolName, eng::Transform* obj, bool dontTriggerNoSpawned) {
    if (!obj || poolName.empty()) return;
    eng::GameObject& object = obj->gameObject();
    // Falls through when the pool is unknown or the object is not spawned in it, for instance when
    // it was already given back.
    if (ObjectPool* pool = Find(poolName); pool && pool->Despawn(object)) return;
    if (!dontTriggerNoSpawned && object.activeSelf()) object.SetActive(false);
}

// Without the component, time is ignored and the object goes back at once.
void PoolUtility::DelayedDespawn(const std::string& poolName, eng::Transform* obj, float time) {
    if (!obj) return;
    if (auto* delayed = obj->gameObject().GetComponent<VelaDelayedDespawn>())
        delayed->DelayedQuit(poolName, time);
    else
        Despawn(poolName, obj, false);
}

eng::Transform* PoolUtility::Spawn(const std::string& poolName,
                                   const std::shared_ptr<const eng::Template>& templ,
                                   eng::Transform* parent) {
    // Tested before pools()[poolName], which would otherwise leave an empty pool behind.
    if (!templ) return nullptr;
    eng::GameObject* made = pools()[poolName].Spawn(templ, parent);
    return made ? &made->transform() : nullptr;
}

eng::Transform* PoolUtility::Spawn(const std::string& poolName,
                                   const std::shared_ptr<const eng::Template>& templ, glm::vec3 position,
                                   glm::quat rotation, eng::Transform* parent) {
    eng::Transform* made = Spawn(poolName, templ, parent);
    if (made) {
        // Set after parenting, which would otherwise overwrite it. The object is already active
        // here, so code run by its activation sees the earlier position.
        made->setPosition(position);
        made->setRotation(rotation);
    }
    return made;
}

eng::Transform* PoolUtility::Spawn(const std::string& poolName,
                                   const std::shared_ptr<const eng::Template>& templ,
                                   const std::string& parentTag) {
    // The parent is looked up first, so a missing tag creates neither pool nor instance.
    eng::GameObject* parent = eng::GameObject::FindWithTag(parentTag);
    if (!parent) {
        eng::log::error("pool " + poolName + ": no object tagged \"" + parentTag + "\" to spawn under");
        return nullptr;
    }
    return Spawn(poolName, templ, &parent->transform());
}

}  // namespace game
