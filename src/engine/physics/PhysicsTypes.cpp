/*
 * Describes the physics components to the type registry: their names, bases, properties and
 * callable methods. Each property pairs a getter with the component's own setter, so a value set
 * by name takes the same path as one set from code. registerPhysicsTypes() then registers them all
 * together with the scene types.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneTypes.h"

namespace eng {

void describe(TypeBuilder<Rigidbody>& t) {
    t.name("Rigidbody").base<Component>();
    t.property("mass", &Rigidbody::mass, &Rigidbody::setMass);
    t.property("drag", &Rigidbody::drag, &Rigidbody::setDrag);
    t.property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag);
    t.property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity);
    t.property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic);
    t.property("freezeRotation", &Rigidbody::freezeRotation, &Rigidbody::setFreezeRotation);
    t.property("collisionDetectionMode", &Rigidbody::collisionDetectionMode,
               &Rigidbody::setCollisionDetectionMode);
    // The motion of the moment: for calls and checks, not part of a stored scene.
    t.property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity).notStored();
    t.property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity).notStored();
    t.method("WakeUp", &Rigidbody::WakeUp);
    t.method("Sleep", &Rigidbody::Sleep);
    t.method("IsSleeping", &Rigidbody::IsSleeping);
}

// The shapes name Collider as their base, so these shared properties are described once here and
// not repeated for each shape.
void describe(TypeBuilder<Collider>& t) {
    t.name("Collider").base<Component>();
    t.property("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger);
    t.property("center", &Collider::center, &Collider::setCenter);
    t.property("friction", &Collider::friction, &Collider::setFriction);
    t.property("rollingFriction", &Collider::rollingFriction, &Collider::setRollingFriction);
    t.property("bounciness", &Collider::bounciness, &Collider::setBounciness);
}

void describe(TypeBuilder<BoxCollider>& t) {
    t.name("BoxCollider").base<Collider>();
    // Going through setSize() also bumps the collider's version, so a size set by name marks the
    // built shape as stale.
    t.property("size", &BoxCollider::size, &BoxCollider::setSize);
}

void describe(TypeBuilder<SphereCollider>& t) {
    t.name("SphereCollider").base<Collider>();
    t.property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

void describe(TypeBuilder<CapsuleCollider>& t) {
    t.name("CapsuleCollider").base<Collider>();
    // Radius and height may be set in either order, as each setter checks its own value without
    // looking at the other.
    t.property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius);
    t.property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight);
    t.property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
}

void registerPhysicsTypes() {
    // Rigidbody and Collider name Component as their base, so the scene types are registered ahead
    // of them.
    registerSceneTypes();
    registerTypes<Rigidbody, Collider, BoxCollider, SphereCollider, CapsuleCollider>();
}

}  // namespace eng
