#pragma once
// The shape of a GameObject for physics: solid, or a trigger that only reports overlaps. A
// collider without a Rigidbody on its object is static: nothing pushes it, but it follows its
// Transform when the game moves it. Sizes are in the object's own units and take its scale.

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace eng {

namespace detail {
class BulletScene;
struct ColliderEntry;
}  // namespace detail

class Rigidbody;

// What a collider is, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 size{1, 1, 1};  // box: edge lengths
    float radius = 0.5f;      // sphere and capsule
    float height = 2;         // capsule: end to end, caps included
    int direction = 1;        // capsule: its long axis, 0 x, 1 y, 2 z
};

class Collider : public Component {
public:
    // Switchable at any time; takes effect from the next step.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);
    // The shape's centre in the object's own axes.
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);

    // Surface: friction >= 0, rolling friction >= 0 (slows rolling and spinning), bounciness
    // from 0 (none) to 1. Two surfaces in contact combine their values.
    float friction() const { return friction_; }
    void setFriction(float friction);
    float rollingFriction() const { return rollingFriction_; }
    void setRollingFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The body this collider is the shape of, or nullptr for a static one.
    Rigidbody* attachedRigidbody() const { return attached_; }
    // In the physics world now (enabled, active, and a world exists).
    bool inWorld() const { return entry_ != nullptr; }

    virtual ColliderShape shape() const = 0;

protected:
    void onEnable() override;
    void onDisable() override;
    // Subclasses call this when their shape changes.
    void changed() { ++version_; }
    static float checkedSize(float value, const char* what);

private:
    friend class detail::BulletScene;

    bool isTrigger_ = false;
    glm::vec3 center_{0, 0, 0};
    float friction_ = 0.5f;
    float rollingFriction_ = 0;
    float bounciness_ = 0;
    unsigned version_ = 0;
    detail::ColliderEntry* entry_ = nullptr;
    Rigidbody* attached_ = nullptr;
};

void describe(TypeBuilder<Collider>& t);

}  // namespace eng
