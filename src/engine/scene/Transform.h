#pragma once
// Position, rotation and scale of a GameObject, local to its parent, and its place among its
// parent's ordered children (or its scene's roots). World values are worked out through the
// parents on each read. +z is forward, +y up, +x right.

#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace eng {

class Transform final : public Component {
public:
    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    // Setters take finite values only (std::invalid_argument otherwise); rotations are normalised.
    void setLocalPosition(glm::vec3 p);
    void setLocalRotation(glm::quat q);
    void setLocalScale(glm::vec3 s);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    void setPosition(glm::vec3 p);
    glm::quat rotation() const;
    void setRotation(glm::quat q);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    // World scale along this object's own axes; exact unless a parent's uneven scale skews it.
    glm::vec3 lossyScale() const;
    // Sets the local scale so that lossyScale() reads s; an axis the parents squash to zero
    // keeps its local scale.
    void setLossyScale(glm::vec3 s);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::mat4 localToWorldMatrix() const;

    // Local point to world point, and back. An axis scaled to zero maps back to 0.
    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    // Directions are only rotated.
    glm::vec3 TransformDirection(glm::vec3 d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }

    // Turns forward towards a world point with up as near worldUp as it can be.
    void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, glm::vec3 worldUp = glm::vec3(0, 1, 0)) {
        LookAt(target.position(), worldUp);
    }

    Transform* parent() const { return parent_; }
    Transform& root();
    // Moves under parent (nullptr: to the roots of the scene), last among its children. With
    // worldPositionStays the world position, rotation and scale are kept, otherwise the local
    // ones. A parent that is this object or one of its descendants is a std::invalid_argument.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Self counts as a child of itself.
    bool IsChildOf(const Transform& other) const;

    std::size_t childCount() const { return children_.size(); }
    // The children's objects in order, as Refs: a list to walk while the walk's own calls add,
    // move or destroy children.
    std::vector<Ref<GameObject>> childObjects() const;
    // std::out_of_range when i >= childCount().
    Transform& GetChild(std::size_t i) const;
    // A descendant by name, or by a path of names like "Panel/Button"; nullptr when none.
    Transform* Find(std::string_view path) const;

    // Place among the siblings (the scene's roots for a root object).
    int GetSiblingIndex() const;
    // Out-of-range indices go to the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class World;
    Transform() = default;

    std::vector<Transform*>& siblings() const;
    void checkCanChange(const char* what) const;

    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

void describe(TypeBuilder<Transform>& t);

}  // namespace eng
