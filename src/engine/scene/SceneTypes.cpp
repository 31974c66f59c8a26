/*
 * Ties the names used in data to the getters, setters and methods of the scene's classes. Values
 * written by name go through the same setters that code calls, so checks such as Transform's
 * finite test hold for data too. A final function registers the three types together.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace eng {

void describe(TypeBuilder<Component>& t) {
    t.name("Component");
    t.property("enabled", &Component::enabled, &Component::setEnabled);
}

void describe(TypeBuilder<Transform>& t) {
    t.name("Transform").base<Component>();
    t.property("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
    t.property("localRotation", &Transform::localRotation, &Transform::setLocalRotation);
    t.property("localScale", &Transform::localScale, &Transform::setLocalScale);
    // Other views of the values above: for data and calls, not stored twice.
    t.property("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles).notStored();
    // World values depend on the parents, so a stored one would mean a different local placement
    // under another parent.
    t.property("position", &Transform::position, &Transform::setPosition).notStored();
    t.property("eulerAngles", &Transform::eulerAngles, &Transform::setEulerAngles).notStored();
    t.method("SetAsFirstSibling", &Transform::SetAsFirstSibling);
    t.method("SetAsLastSibling", &Transform::SetAsLastSibling);
}

void describe(TypeBuilder<GameObject>& t) {
    t.name("GameObject");
    t.property("name", &GameObject::name, &GameObject::setName);
    t.property("tag", &GameObject::tag, &GameObject::setTag);
    t.property("layer", &GameObject::layer, &GameObject::setLayer);
    // SetActive serves twice: as the setter behind "active" and, below, as a method called by
    // name.
    t.property("active", &GameObject::activeSelf, &GameObject::SetActive);
    t.method("SetActive", &GameObject::SetActive);
}

void registerSceneTypes() {
    registerTypes<Component, Transform, GameObject>();
}

}  // namespace eng
