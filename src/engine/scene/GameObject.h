#pragma once
// A thing in a scene: a name, one tag, a layer, an active flag, a Transform (always present)
// and components. The engine owns every object; the game holds plain pointers for the moment
// and Ref<T> across frames, since a Ref reads empty once the object is destroyed.

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/CallResult.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Messages.h"

namespace eng {

class Scene;
class Transform;
class World;

class GameObject final : public Object {
public:
    // A new active object at the origin, in the active scene (or in the scene being built).
    static GameObject& Create(std::string name = "GameObject");
    // A new active object under parent, at its local origin, in the parent's scene.
    static GameObject& Create(std::string name, Transform& parent);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // 0 to 31; anything else is a std::out_of_range.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active too.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    // Adds a component. On an active object its onCreate and onEnable run before this returns
    // and its onStart before its first update; on an inactive one they wait for activation.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    // The same for a component made elsewhere (a loader); hooks says which per-frame hooks
    // it has (Component::hooksOf<T>()), all of them when not known.
    Component& AddComponent(std::unique_ptr<Component> component, std::uint8_t hooks = Component::kAllHooks);

    // The first component that is a T or a subclass of T, or nullptr.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object, then its descendants depth first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Messages by name (Messages.h): to this object's enabled components, and with Broadcast to
    // those of its active descendants too, parents before children.
    MessageResult SendMessage(std::string_view name, const std::optional<Value>& arg = std::nullopt,
                              SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    MessageResult BroadcastMessage(std::string_view name, const std::optional<Value>& arg = std::nullopt,
                                   SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    // Calls the operation `name` with typed arguments on the first component whose class has
    // it, and gives back its typed result. This is a direct call, not a message: it reaches a
    // disabled component or an inactive object too. No such operation, a wrong count or kind
    // of arguments and an exception of the operation come back as a failed result.
    CallResult Invoke(std::string_view name, std::span<const Value> args = {});
    CallResult Invoke(std::string_view name, std::initializer_list<Value> args) {
        return Invoke(name, std::span<const Value>(args.begin(), args.size()));
    }

    std::size_t componentCount() const { return components_.size(); }
    // Index 0 is the Transform.
    Component& componentAt(std::size_t i) const { return *components_.at(i); }

    // Active objects of the loaded scenes, in hierarchy order; nullptr or empty when none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Component;
    friend class Transform;
    friend class World;
    GameObject(World& world, std::string name, Scene& scene);

    // Visits o and its descendants depth first until f returns true.
    template <typename F>
    static bool visit(GameObject& o, bool includeInactive, F&& f);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;  // its onDisable and onDestroy are running
    World* world_ = nullptr;
    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t storageSlot_ = 0;
};

// Destroys a GameObject (with its children) or a component at the end of the frame, or at the
// end of the first frame at least delay game seconds from now. onDisable and onDestroy run
// then; Ref<T> reads empty after. A Transform cannot be destroyed on its own.
void Destroy(Object* object, float delay = 0);
inline void Destroy(Object& object, float delay = 0) {
    Destroy(&object, delay);
}
// Moves a root object (with its children) into the scene that survives scene loads.
void DontDestroyOnLoad(GameObject& object);

void describe(TypeBuilder<GameObject>& t);

}  // namespace eng

#include "engine/scene/Transform.h"

namespace eng {

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component");
    static_assert(!std::is_same_v<T, Transform>, "every GameObject has its Transform already");
    std::unique_ptr<T> c(new T(std::forward<Args>(args)...));
    T& ref = *c;
    AddComponent(std::move(c), Component::hooksOf<T>());
    return ref;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename F>
bool GameObject::visit(GameObject& o, bool includeInactive, F&& f) {
    if (!includeInactive && !o.activeInHierarchy_) return false;
    if (f(o)) return true;
    for (std::size_t i = 0; i < o.transform_->childCount(); ++i)
        if (visit(o.transform_->GetChild(i).gameObject(), includeInactive, f)) return true;
    return false;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    visit(transform_->gameObject(), includeInactive,
          [&](GameObject& o) { return (found = o.GetComponent<T>()) != nullptr; });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    visit(transform_->gameObject(), includeInactive, [&](GameObject& o) {
        for (const auto& c : o.components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return false;
    });
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        if (!includeInactive && !o.activeInHierarchy()) continue;
        if (T* c = o.GetComponent<T>()) return c;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace eng
