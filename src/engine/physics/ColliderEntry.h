#pragma once
// Inside the physics module only: one collider in the Bullet world, and the rule of which
// pairs of colliders may touch at all.

#include <cstddef>
#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/reflect/Object.h"

namespace eng::detail {

struct ColliderEntry {
    Collider* collider = nullptr;
    Ref<Collider> ref;
    std::uint32_t id = 0;  // never reused, so a contact pair cannot be mistaken for a later one
    std::size_t slot = 0;  // place in the scene's list
    // The body this collider is the shape of.
    Rigidbody* body = nullptr;
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody when there is a body

    // As built; a change of the components' versions or of the scale rebuilds the entry.
    unsigned colliderVersion = 0;
    unsigned bodyVersion = 0;
    glm::vec3 scale{1, 1, 1};
    int layer = 0;
    bool trigger = false;
    bool kinematic = false;
    bool continuous = false;
    float innerRadius = 0;
    // The shape's centre from the object's origin, in the object's axes, scaled.
    glm::vec3 offset{0, 0, 0};

    // The object's pose as last synced either way, to notice when the game moves it.
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};

    // Within one fixed step.
    btTransform kinematicFrom = btTransform::getIdentity();
    btVector3 kinematicLinear{0, 0, 0};
    btVector3 kinematicAngular{0, 0, 0};
    glm::vec3 stepVelocity{0, 0, 0};  // just before the current substep
    btTransform sweepFrom = btTransform::getIdentity();

    bool dynamic() const { return body && !kinematic; }
    btRigidBody* rigid() const { return body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
};

inline ColliderEntry* entryOf(const btCollisionObject* o) {
    return o ? static_cast<ColliderEntry*>(o->getUserPointer()) : nullptr;
}

// Two colliders touch when their layers collide, they belong to different objects and one of
// them is moved by physics, or one is a trigger and the other has a body of any kind. Static
// colliders never meet each other, nor do two kinematic bodies unless one is a trigger.
inline bool mayTouch(const ColliderEntry& a, const ColliderEntry& b, const CollisionMatrix& matrix) {
    if (&a.collider->gameObject() == &b.collider->gameObject()) return false;
    if (!matrix.collides(a.layer, b.layer)) return false;
    if (a.dynamic() || b.dynamic()) return true;
    return (a.trigger || b.trigger) && (a.body || b.body);
}

}  // namespace eng::detail
