/*
 * Most of this code forwards to the World, which does the creating, activating, attaching,
 * searching and destroying. Static and free functions reach it through the current engine, while
 * members of an existing object use the world they were constructed with.
 */
#include "engine/scene/GameObject.h"

#include <stdexcept>

#include "engine/scene/Engine.h"

namespace eng {

// transform_ is still null and components_ empty when this returns, so transform() must not be
// used until the World has attached the Transform.
GameObject::GameObject(World& world, std::string name, Scene& scene)
    : name_(std::move(name)), world_(&world), scene_(&scene) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
    return Engine::current().world().createObject(std::move(name), nullptr);
}

GameObject& GameObject::Create(std::string name, Transform& parent) {
    return Engine::current().world().createObject(std::move(name), &parent);
}

void GameObject::setLayer(int layer) {
    // The check comes before the write, so a refused layer leaves the old one in place.
    if (layer < 0 || layer > 31)
        throw std::out_of_range("layer of '" + name_ + "' must be 0 to 31, got " + std::to_string(layer));
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    world_->setActive(*this, active);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component, std::uint8_t hooks) {
    return world_->attach(*this, std::move(component), hooks);
}

GameObject* GameObject::Find(std::string_view name) {
    return Engine::current().world().findObject([&](const GameObject& o) { return o.name_ == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return Engine::current().world().findObject([&](const GameObject& o) { return o.tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    // Returning false after a match keeps the walk going, so every match is collected; Find stops
    // at its first true.
    Engine::current().world().findObject([&](GameObject& o) {
        if (o.tag_ == tag) out.push_back(&o);
        return false;
    });
    return out;
}

void Destroy(Object* object, float delay) {
    if (object) Engine::current().world().destroyLater(*object, delay);
}

void DontDestroyOnLoad(GameObject& object) {
    Engine::current().world().dontDestroyOnLoad(object);
}

}  // namespace eng
