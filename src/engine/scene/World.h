#pragma once
// Everything that is alive: the objects, the loaded scenes, the per-frame hook lists, the
// components waiting for their start and the destroy queue. It carries out every change of
// life (create, enable, start, disable, destroy) so the rules live in one place.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/HookList.h"
#include "engine/scene/Scene.h"

namespace eng {

class GameObject;
class RoutineScheduler;
class Time;
class Transform;

class World {
public:
    // A list of objects for one tree walk, reused from walk to walk so walks do not allocate.
    // Walks nest (a hook run by one may start another): each level has its own list.
    class Scratch {
    public:
        explicit Scratch(World& world);
        ~Scratch() { --world_.scratchDepth_; }
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
        std::vector<GameObject*>& list;

    private:
        World& world_;
    };

    World(const Time& time, RoutineScheduler& routines);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Scenes. New root objects go into the scene being built, if any, else the active one.
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }
    Scene& creationScene() { return building_ ? *building_ : *active_; }
    void setBuildingScene(Scene* scene) { building_ = scene; }
    // Makes next the active scene and hands back the one it replaces.
    std::unique_ptr<Scene> replaceActiveScene(std::unique_ptr<Scene> next);
    // Runs create and enable for the objects of a scene that has just been switched in.
    void awaken(Scene& scene);
    // Destroys every object of a scene at once, hooks included.
    void clearScene(Scene& scene);
    // Destroys everything; the engine's last act.
    void clearAll();

    // Objects and components.
    // A new object; one made inactive (activeSelf false) wakes nothing until it is activated.
    GameObject& createObject(std::string name, Transform* parent, bool active = true);
    Component& attach(GameObject& object, std::unique_ptr<Component> component, std::uint8_t hooks);
    void setActive(GameObject& object, bool active);
    void setEnabled(Component& component, bool enabled);
    // After a change of parent: moves the subtree into the parent's scene, then applies any
    // change of activeInHierarchy.
    void hierarchyChanged(GameObject& object);
    void moveToScene(GameObject& root, Scene& scene);
    void destroyLater(Object& object, float delay);
    // Destroys at once an object (with its children) that is not alive yet: one still being
    // built, whose hooks have not run.
    void discard(GameObject& object) { destroyObjectNow(object); }
    void dontDestroyOnLoad(GameObject& object);
    std::size_t objectCount() const { return objects_.size(); }
    RoutineScheduler& routines() { return routines_; }

    // The frame's phases, in the order the engine calls them.
    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();
    void runDestroyQueue();

    // Notices for every created component of an active object.
    void sendAppPause(bool paused);
    void sendAppFocus(bool focused);
    void sendAppQuit();
    // Contacts for the enabled components of one object (the physics module calls these).
    void sendTriggerEnter(GameObject& object, const Contact& contact);
    void sendCollisionEnter(GameObject& object, const Contact& contact);

    // Visits the active objects of the loaded scenes (active scene first) in hierarchy order
    // until f returns true; returns the object it stopped at.
    template <typename F>
    GameObject* findObject(F&& f) const;

private:
    template <typename F>
    void call(Component& c, const char* hook, F&& f);
    template <typename F>
    void sendToCreated(const char* hook, F&& f);
    template <typename F>
    void sendToLive(GameObject& object, const char* hook, F&& f);
    void refresh(Component& c);
    void enlist(Component& c);
    void delist(Component& c);
    void applyActivity(GameObject& root);
    void refreshTree(GameObject& root);
    void refreshComponents(GameObject& object);
    void stopRoutines(GameObject& object);
    void destroyNow(Object& object);
    void destroyObjectNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void release(GameObject& object);

    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };

    const Time& time_;
    RoutineScheduler& routines_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad", -1};
    Scene* building_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects_;
    HookList updates_{0};
    HookList fixedUpdates_{1};
    HookList lateUpdates_{2};
    HookList starts_{3};
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<std::unique_ptr<std::vector<GameObject*>>> scratch_;
    std::size_t scratchDepth_ = 0;
};

}  // namespace eng

#include "engine/scene/GameObject.h"

namespace eng {

template <typename F>
GameObject* World::findObject(F&& f) const {
    GameObject* found = nullptr;
    const Scene* scenes[] = {active_.get(), &persistent_};
    for (const Scene* s : scenes)
        for (Transform* root : s->roots_) {
            GameObject::visit(root->gameObject(), false, [&](GameObject& o) {
                if (!f(o)) return false;
                found = &o;
                return true;
            });
            if (found) return found;
        }
    return nullptr;
}

}  // namespace eng
