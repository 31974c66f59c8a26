#pragma once
// A behaviour attached to a GameObject. The engine calls its hooks in frame order; a component
// overrides the ones it needs (as public or protected members, or private ones: any works).
//
// Life of a component: onCreate once, the first time its object is active in the hierarchy
// (at once for AddComponent on an active object); onEnable each time it becomes enabled and
// active; onStart once, before its first update; onUpdate / onFixedUpdate / onLateUpdate while
// enabled and active; onDisable when it stops being so; onDestroy at the end.

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/reflect/Object.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Routine.h"

namespace eng {

class GameObject;
class Transform;
// What physics reports about a contact; defined by the physics module.
struct Contact;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // The Behaviour flag: a disabled component gets no enable, start or per-frame hooks.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, its object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const { return live_; }

    template <typename T>
    T* GetComponent() const;

    // The same as the object's SendMessage and BroadcastMessage (GameObject.h).
    MessageResult SendMessage(std::string_view name, const std::optional<Value>& arg = std::nullopt,
                              SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
    MessageResult BroadcastMessage(
        std::string_view name, const std::optional<Value>& arg = std::nullopt,
        SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;

    // Runs the routine at once up to its first wait; from then on the engine resumes it. The
    // routine belongs to this component: it ends when the object is deactivated or the
    // component destroyed. Throws std::logic_error when the object is not active.
    RoutineHandle StartCoroutine(Routine routine);
    // Stops one of this component's routines (nothing when it has ended already); a handle of
    // another component's routine is a std::invalid_argument.
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Which per-frame hooks a class overrides, found at compile time so the engine only
    // calls what exists.
    enum Hooks : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kAllHooks = 7 };
    template <typename T>
    static constexpr std::uint8_t hooksOf();
    // The hooks of a registered class, for components made by name; all of them otherwise.
    static std::uint8_t registeredHooks(std::type_index type);

    // Registered component classes get Component as their base unless they name another, and
    // the registry tells it of each one so their hooks are known by type (TypeBuilder.h).
    using RegistryBase = Component;
    template <typename T>
    static void onRegistered() {
        rememberHooks(typeid(T), hooksOf<T>());
    }

protected:
    Component() = default;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onFixedUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onTriggerEnter(const Contact&) {}
    virtual void onCollisionEnter(const Contact&) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppFocus(bool /*focused*/) {}
    virtual void onAppQuit() {}

private:
    friend class World;
    friend class GameObject;
    friend class HookList;
    friend class RoutineScheduler;
    static void rememberHooks(std::type_index type, std::uint8_t hooks);

    GameObject* gameObject_ = nullptr;
    int slots_[4] = {-1, -1, -1, -1};  // positions in the engine's hook lists
    int routines_ = 0;                 // running routines owned by this component
    std::uint8_t hooks_ = kAllHooks;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroying_ = false;
};

// A hook counts as overridden unless name lookup in T finds Component's own; a private
// override is not visible from here, which also means it exists.
template <typename T>
constexpr std::uint8_t Component::hooksOf() {
    static_assert(std::is_base_of_v<Component, T>, "hooksOf<T> needs a Component");
    using Own = void (Component::*)();
    std::uint8_t h = 0;
    if constexpr (!requires { &T::onUpdate; })
        h |= kUpdate;
    else if constexpr (!std::is_same_v<decltype(&T::onUpdate), Own>)
        h |= kUpdate;
    if constexpr (!requires { &T::onFixedUpdate; })
        h |= kFixedUpdate;
    else if constexpr (!std::is_same_v<decltype(&T::onFixedUpdate), Own>)
        h |= kFixedUpdate;
    if constexpr (!requires { &T::onLateUpdate; })
        h |= kLateUpdate;
    else if constexpr (!std::is_same_v<decltype(&T::onLateUpdate), Own>)
        h |= kLateUpdate;
    return h;
}

void describe(TypeBuilder<Component>& t);

}  // namespace eng
