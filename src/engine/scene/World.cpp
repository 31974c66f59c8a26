/*
 * Owns the GameObjects and drives the life of their components. Changes to activity, enabled
 * state, scene or destruction set flags first and then go through refresh(), which compares the
 * flags with what the component has been through and runs onCreate, onEnable or onDisable to
 * match. Live components sit in starts_ until onStart has run, then in the update lists that the
 * frame phases walk. Hooks run through call() and may change the world under the caller, so loops
 * here collect their targets first or go by index. Destruction marks a whole subtree, runs its
 * hooks, and only then frees it.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {

// o and its descendants, parents before children.
void collectTree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    Transform& t = o.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i)
        collectTree(t.GetChild(i).gameObject(), out);
}

std::string quoted(const GameObject& o) {
    return "'" + o.name() + "'";
}

}  // namespace

namespace {
// One list per nesting level, kept with its capacity for reuse. The lists are held by pointer so
// that one in use stays put when a deeper level grows the pool. Depth rises one at a time, so
// adding a single list is enough.
std::vector<GameObject*>& scratchAt(std::vector<std::unique_ptr<std::vector<GameObject*>>>& pool,
                                    std::size_t depth) {
    if (depth == pool.size()) pool.push_back(std::make_unique<std::vector<GameObject*>>());
    pool[depth]->clear();
    return *pool[depth];
}
}  // namespace

World::Scratch::Scratch(World& world) : list(scratchAt(world.scratch_, world.scratchDepth_)), world_(world) {
    // Raised after the list is taken: a hook that calls setActive during applyActivity at depth 0
    // gets the list of depth 1 and leaves the outer one intact.
    ++world_.scratchDepth_;
}

World::World(const Time& time, RoutineScheduler& routines)
    : time_(time), routines_(routines), active_(std::make_unique<Scene>("", -1)) {}

World::~World() {
    // clearAll ran the hooks; whatever is left goes without them.
    objects_.clear();
}

// Runs one hook. What it throws goes to reportFailure with the component and the hook's name
// instead of unwinding through the loop that called it.
template <typename F>
void World::call(Component& c, const char* hook, F&& f) {
    DispatchGuard guard;
    try {
        f();
    } catch (...) {
        reportFailure(&c, hook, std::current_exception());
    }
}

// ---- scenes

std::unique_ptr<Scene> World::replaceActiveScene(std::unique_ptr<Scene> next) {
    // The caller gets the old scene back and owns it. next must not be null, as clearAll
    // dereferences active_.
    std::swap(active_, next);
    return next;
}

// Brings a built scene to life. Its loaded_ must be set already, or refresh() finds that nothing
// can run. The whole scene is collected before the first hook, since hooks may add or move roots.
void World::awaken(Scene& scene) {
    std::vector<GameObject*> all;
    for (Transform* root : scene.roots_)
        collectTree(root->gameObject(), all);
    for (GameObject* o : all)
        refreshComponents(*o);
}

// Like awaken, for one subtree: lets components that could not run before catch up.
void World::refreshTree(GameObject& root) {
    std::vector<GameObject*> all;
    collectTree(root, all);
    for (GameObject* o : all)
        refreshComponents(*o);
}

void World::refreshComponents(GameObject& o) {
    // By index: the hooks may add components.
    for (std::size_t i = 0; i < o.components_.size(); ++i)
        refresh(*o.components_[i]);
}

void World::clearScene(Scene& scene) {
    // Takes the front root afresh each turn, because destroying it removes it from the list and
    // its hooks may add others.
    while (!scene.roots_.empty())
        destroyObjectNow(scene.roots_.front()->gameObject());
}

void World::clearAll() {
    // Hooks may make new objects while everything goes; give them a few rounds, then stop.
    for (int round = 0; round < 4 && !objects_.empty(); ++round) {
        clearScene(persistent_);
        clearScene(*active_);
        if (building_) clearScene(*building_);
    }
    if (!objects_.empty())
        log::warning("scene: " + std::to_string(objects_.size()) +
                     " objects were still being made during shut-down; freed without their hooks");
    // Whatever was still queued is either gone by now or left to the destructor.
    destroyQueue_.clear();
}

// ---- objects and components

GameObject& World::createObject(std::string name, Transform* parent, bool active) {
    if (parent && parent->gameObject().destroying_)
        throw std::logic_error("cannot create '" + name + "' under " + quoted(parent->gameObject()) +
                               ": it is being destroyed");
    // A child takes its parent's scene, which keeps a whole subtree in one scene.
    Scene& scene = parent ? parent->gameObject().scene() : creationScene();
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name), scene));
    GameObject& o = *owned;
    std::unique_ptr<Transform> t(new Transform());
    t->gameObject_ = &o;
    t->hooks_ = 0;
    o.transform_ = t.get();
    o.components_.reserve(4);  // the Transform and a few components without regrowing
    // The Transform goes in as the first component. No hooks run here: refresh() ignores
    // Transforms and there is no other component yet.
    o.components_.push_back(std::move(t));
    // Remembers the place in objects_ so that release() can free the object without a search.
    o.storageSlot_ = objects_.size();
    objects_.push_back(std::move(owned));
    o.activeSelf_ = active;
    if (parent) {
        o.transform_->parent_ = parent;
        if (parent->children_.empty()) parent->children_.reserve(4);
        parent->children_.push_back(o.transform_);
        o.activeInHierarchy_ = active && parent->gameObject().activeInHierarchy_;
    } else {
        o.activeInHierarchy_ = active;
        scene.roots_.push_back(o.transform_);
    }
    return o;
}

// Takes ownership of c. On an active object in a loaded scene, onCreate has run before this
// returns, and onEnable too if c is enabled; otherwise they wait for a later refresh().
Component& World::attach(GameObject& o, std::unique_ptr<Component> c, std::uint8_t hooks) {
    if (!c) throw std::invalid_argument("AddComponent on " + quoted(o) + " needs a component");
    if (c->gameObject_)
        throw std::invalid_argument("AddComponent: the component belongs to an object already");
    if (o.destroying_)
        throw std::logic_error("cannot add a component to " + quoted(o) + ": it is being destroyed");
    c->gameObject_ = &o;
    c->hooks_ = hooks;
    // The component itself does not move when components_ regrows, so this reference outlasts the
    // std::move.
    Component& ref = *c;
    o.components_.push_back(std::move(c));
    refresh(ref);
    return ref;
}

// Changes the object's own flag; under an inactive parent nothing else follows until that parent
// is activated.
void World::setActive(GameObject& o, bool active) {
    if (o.activeSelf_ == active) return;
    o.activeSelf_ = active;
    applyActivity(o);
}

// Only onEnable and onDisable follow from this. A component disabled from the start still gets its
// onCreate, and the object's routines are left running.
void World::setEnabled(Component& c, bool enabled) {
    if (&c == c.gameObject_->transform_) throw std::logic_error("a Transform cannot be disabled");
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    refresh(c);
}

// Expects parent_ to hold the new parent already, while scene_ still names the old scene. Brings
// scene and activity of the subtree in line with the new place.
void World::hierarchyChanged(GameObject& o) {
    Transform* parent = o.transform_->parent_;
    Scene& target = parent ? parent->gameObject().scene() : *o.scene_;
    // Worked out before the loop below, which overwrites o.scene_ as well.
    const bool wakes = target.loaded_ && !o.scene_->loaded_;
    if (&target != o.scene_) {
        std::vector<GameObject*> all;
        collectTree(o, all);
        for (GameObject* g : all)
            g->scene_ = &target;
    }
    applyActivity(o);
    // applyActivity alone is not enough: an object active both before and after has no changed
    // flag and would miss its onCreate.
    if (wakes) refreshTree(o);  // out of a scene still being built
}

// Relinks a root from one scene's list to the other. Activity needs no settling, since a root's
// depends on its own flag alone.
void World::moveToScene(GameObject& root, Scene& scene) {
    if (root.transform_->parent_) throw std::invalid_argument(quoted(root) + " is not a root object");
    if (root.scene_ == &scene) return;
    auto& from = root.scene_->roots_;
    from.erase(std::find(from.begin(), from.end(), root.transform_));
    scene.roots_.push_back(root.transform_);
    const bool wakes = scene.loaded_ && !root.scene_->loaded_;
    std::vector<GameObject*> all;
    collectTree(root, all);
    for (GameObject* g : all)
        g->scene_ = &scene;
    if (wakes) refreshTree(root);
}

void World::dontDestroyOnLoad(GameObject& o) {
    if (o.transform_->parent_)
        throw std::invalid_argument("DontDestroyOnLoad: " + quoted(o) +
                                    " has a parent; only a root object (with its children) survives");
    moveToScene(o, persistent_);
}

// ---- the rules of life

void World::stopRoutines(GameObject& o) {
    // By index: a routine's locals, freed here, may add components.
    for (std::size_t i = 0; i < o.components_.size(); ++i)
        routines_.stopAll(*o.components_[i]);
}

// Safe to repeat: with nothing changed it runs no hook. For a disabled component on an active
// object it runs onCreate and stops; setEnabled(true) later brings the onEnable.
void World::refresh(Component& c) {
    GameObject& o = *c.gameObject_;
    if (&c == o.transform_) return;
    // A lambda, because it is asked again after onCreate, which may have deactivated or destroyed
    // the object.
    auto canRun = [&] {
        return !c.destroying_ && !o.destroying_ && o.activeInHierarchy_ && o.scene_->loaded_;
    };
    if (!c.created_ && canRun()) {
        // Set before the hook, so neither a refresh from inside onCreate nor a throw out of it
        // leads to a second onCreate.
        c.created_ = true;
        call(c, "onCreate", [&] { c.onCreate(); });
    }
    const bool shouldLive = c.created_ && c.enabled_ && canRun();
    if (shouldLive && !c.live_) {
        // Joins the lists before its onEnable, so what that hook enables comes after it.
        c.live_ = true;
        enlist(c);
        call(c, "onEnable", [&] { c.onEnable(); });
    } else if (!shouldLive && c.live_) {
        // The flag and the lists change before the hook, so a refresh made by onDisable itself
        // finds the work done.
        c.live_ = false;
        delist(c);
        call(c, "onDisable", [&] { c.onDisable(); });
    }
}

// A component not yet started joins starts_ alone. runStarts calls this again after onStart, which
// is why no update hook comes before it.
void World::enlist(Component& c) {
    if (!c.started_) {
        starts_.add(c);
        return;
    }
    if (c.hooks_ & Component::kUpdate) updates_.add(c);
    if (c.hooks_ & Component::kFixedUpdate) fixedUpdates_.add(c);
    if (c.hooks_ & Component::kLateUpdate) lateUpdates_.add(c);
}

// Clears all four lists without asking which ones hold c, as that depends on started_ and on its
// hooks.
void World::delist(Component& c) {
    starts_.remove(c);
    updates_.remove(c);
    fixedUpdates_.remove(c);
    lateUpdates_.remove(c);
}

void World::applyActivity(GameObject& root) {
    // Settle every flag of the subtree first, so hooks see a consistent hierarchy.
    Scratch scratch(*this);
    std::vector<GameObject*>& changed = scratch.list;
    auto settle = [&](auto& self, GameObject& o, bool parentActive) -> void {
        const bool now = o.activeSelf_ && parentActive;
        // A child's state follows from its own flag and its parent's state. Activating a parent
        // whose child is switched off itself stops at that child, which stays inactive.
        if (now == o.activeInHierarchy_) return;  // then no descendant changes either
        o.activeInHierarchy_ = now;
        changed.push_back(&o);
        for (Transform* child : o.transform_->children_)
            self(self, child->gameObject(), now);
    };
    Transform* parent = root.transform_->parent_;
    settle(settle, root, parent ? parent->gameObject().activeInHierarchy_ : true);
    for (GameObject* o : changed) {
        // Routines stop when their object turns inactive. The flag is read again here, as an
        // earlier hook in this loop may have switched the object back on.
        if (!o->activeInHierarchy_) stopRoutines(*o);
        refreshComponents(*o);
    }
}

// ---- frame phases

void World::runStarts() {
    starts_.forEach(
        [this](Component& c) {
            // Taken out first, then marked started, so onStart runs once even if it throws or
            // toggles the component.
            starts_.remove(c);
            if (!c.live_ || c.started_) return;
            c.started_ = true;
            call(c, "onStart", [&] { c.onStart(); });
            // If onStart disabled the component, it joins the update lists when it is next
            // enabled.
            if (c.live_) enlist(c);
        },
        /*includeAdded=*/true);
}

void World::runFixedUpdate() {
    fixedUpdates_.forEach([this](Component& c) { call(c, "onFixedUpdate", [&] { c.onFixedUpdate(); }); });
}

void World::runUpdate() {
    updates_.forEach([this](Component& c) { call(c, "onUpdate", [&] { c.onUpdate(); }); });
}

void World::runLateUpdate() {
    lateUpdates_.forEach([this](Component& c) { call(c, "onLateUpdate", [&] { c.onLateUpdate(); }); });
}

// ---- destruction

void World::destroyLater(Object& object, float delay) {
    // NaN or infinity would give a due time that cannot be compared or is never reached.
    if (!std::isfinite(delay))
        throw std::invalid_argument("Destroy: the delay must be a finite number of seconds");
    if (!dynamic_cast<GameObject*>(&object)) {  // the common case first: copies come and go in bulk
        if (auto* t = dynamic_cast<Transform*>(&object))
            throw std::invalid_argument("Destroy: a Transform goes with its object; destroy " +
                                        quoted(t->gameObject()) + " instead");
        if (!dynamic_cast<Component*>(&object))
            throw std::invalid_argument("Destroy: only objects and components can be destroyed");
    }
    // Negative delays count as 0: at frame time 10, a delay of -2 is due at 10 and one of 2.5 at
    // 12.5. The Ref lets the target die earlier by other means.
    destroyQueue_.push_back({Ref<Object>(&object), time_.frameTime() + std::max(0.0f, delay)});
}

void World::runDestroyQueue() {
    // The small margin absorbs rounding: something due at 12.5 goes at frame time 12.4999995
    // instead of a frame later.
    const double now = time_.frameTime() + 1e-6;
    // Destroys asked for by the hooks running here are carried out in the same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (destroyQueue_[i].due > now) continue;
        Object* o = destroyQueue_[i].target.get();
        // Emptied before the hooks run, as they may queue more and move the entries. The empty
        // target also marks the entry as done for the erase below.
        destroyQueue_[i].target.reset();
        if (o) destroyNow(*o);
    }
    std::erase_if(destroyQueue_, [](const PendingDestroy& p) { return !p.target; });
}

void World::destroyNow(Object& object) {
    if (auto* o = dynamic_cast<GameObject*>(&object))
        destroyObjectNow(*o);
    else if (auto* c = dynamic_cast<Component*>(&object))
        destroyComponentNow(*c);
}

void World::destroyObjectNow(GameObject& root) {
    if (root.destroying_) return;
    Scratch scratch(*this);
    std::vector<GameObject*>& tree = scratch.list;
    collectTree(root, tree);
    // Marked as a whole before any hook: refresh() can then only take components down, and attach
    // and createObject refuse additions to the subtree.
    for (GameObject* o : tree)
        o->destroying_ = true;
    // Every onDisable of the subtree, then every onDestroy, parents before children.
    for (GameObject* o : tree) {
        stopRoutines(*o);
        refreshComponents(*o);
    }
    for (GameObject* o : tree) {
        // Cleared after the onDisable round, so those hooks still see the activity the object had.
        o->activeInHierarchy_ = false;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // A component that never had its onCreate gets no onDestroy either.
            if (&c != o->transform_ && c.created_) call(c, "onDestroy", [&] { c.onDestroy(); });
        }
    }
    Transform& t = *root.transform_;
    // Looked up after the hooks, which may have changed the hierarchy, and before parent_ is
    // cleared, since the parent decides whose list this is.
    auto& siblings = t.siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
    t.parent_ = nullptr;
    // Children go before their parents, so every pointer up the tree stays good meanwhile.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it)
        release(**it);
}

// The flag makes refresh() run onDisable if the component is live, and turns away a second destroy
// from the hooks. c must not be a Transform, to which its object keeps a raw pointer; destroyLater
// refuses those.
void World::destroyComponentNow(Component& c) {
    GameObject& o = *c.gameObject_;
    if (c.destroying_ || o.destroying_) return;
    c.destroying_ = true;
    routines_.stopAll(c);
    refresh(c);
    if (c.created_) call(c, "onDestroy", [&] { c.onDestroy(); });
    // Searched for only now, because the hooks may have changed components_.
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it != o.components_.end()) o.components_.erase(it);
}

// Fills the gap with the last object instead of shifting the rest. Releasing slot 1 of 5 moves the
// object of slot 4 to slot 1 and leaves 4 entries, so objects_ does not keep creation order.
void World::release(GameObject& o) {
    const std::size_t slot = o.storageSlot_;
    // Held until the function ends, so the destructors run when objects_ and the slots are
    // consistent again.
    std::unique_ptr<GameObject> dead = std::move(objects_[slot]);
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->storageSlot_ = slot;
    }
    objects_.pop_back();
}

// ---- notices

template <typename F>
void World::sendToCreated(const char* hook, F&& f) {
    // Taken first: the hooks may add, enable or deactivate anything.
    std::vector<Ref<Component>> targets;
    findObject([&](GameObject& o) {
        for (auto& c : o.components_)
            if (c->created_ && c.get() != o.transform_) targets.emplace_back(c.get());
        return false;
    });
    for (auto& r : targets) {
        Component* c = r.get();
        // Checked just before each call: a target destroyed or deactivated by an earlier hook is
        // skipped. enabled_ is not asked, so disabled components on active objects get these
        // notices too.
        if (c && c->gameObject_->activeInHierarchy_) call(*c, hook, [&] { f(*c); });
    }
}

void World::sendAppPause(bool paused) {
    sendToCreated("onAppPause", [&](Component& c) { c.onAppPause(paused); });
}

void World::sendAppFocus(bool focused) {
    sendToCreated("onAppFocus", [&](Component& c) { c.onAppFocus(focused); });
}

void World::sendAppQuit() {
    sendToCreated("onAppQuit", [](Component& c) { c.onAppQuit(); });
}

template <typename F>
void World::sendToLive(GameObject& o, const char* hook, F&& f) {
    // Goes by index because hooks may add components; a new one that is live by then is reached in
    // the same pass. Unlike the application notices, contacts skip disabled components.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.live_) call(c, hook, [&] { f(c); });
    }
}

void World::sendTriggerEnter(GameObject& o, const Contact& contact) {
    sendToLive(o, "onTriggerEnter", [&](Component& c) { c.onTriggerEnter(contact); });
}

void World::sendCollisionEnter(GameObject& o, const Contact& contact) {
    sendToLive(o, "onCollisionEnter", [&](Component& c) { c.onCollisionEnter(contact); });
}

}  // namespace eng
