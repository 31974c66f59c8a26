/*
 * Checks and stores what game code asks of a body and moves nothing itself. Settings raise a
 * version counter, velocities raise a flag, and pushes are summed into queued_, all left for the
 * befriended physics scene to read. The relative, at-position and explosion forms reduce to
 * AddForce and AddTorque, which alone write the queue here. Setters check before they store, so a
 * refused value leaves the old one in place.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

float checked(float value, float lowest, const char* what) {
    // NaN compares false with everything, so the limit test alone would let it through.
    if (!std::isfinite(value) || value < lowest)
        throw std::invalid_argument(std::string("Rigidbody ") + what + " must be a finite number >= " +
                                    std::to_string(lowest) + ", got " + std::to_string(value));
    return value;
}

[[noreturn]] void badMode(const char* operation, ForceMode mode) {
    throw std::invalid_argument(std::string(operation) + ": force mode " +
                                std::to_string(static_cast<int>(mode)) + " does not exist");
}

}  // namespace

void Rigidbody::checkFinite(glm::vec3 v, const char* what) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        throw std::invalid_argument(std::string("Rigidbody ") + what + " must be finite");
}

void Rigidbody::setMass(float mass) {
    // Zero is refused too, so checked() with its inclusive limit does not fit here.
    if (!std::isfinite(mass) || mass <= 0)
        throw std::invalid_argument("Rigidbody mass must be a finite number > 0, got " +
                                    std::to_string(mass));
    mass_ = mass;
    changed();
}

void Rigidbody::setDrag(float drag) {
    drag_ = checked(drag, 0, "drag");
    changed();
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = checked(drag, 0, "angular drag");
    changed();
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    changed();
}

void Rigidbody::setIsKinematic(bool on) {
    isKinematic_ = on;
    changed();
}

void Rigidbody::setFreezeRotation(bool on) {
    freezeRotation_ = on;
    changed();
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
    // Relies on Discrete being declared first and ContinuousSpeculative last; a mode added outside
    // that range would be refused.
    if (mode < CollisionDetectionMode::Discrete || mode > CollisionDetectionMode::ContinuousSpeculative)
        throw std::invalid_argument("Rigidbody collision detection mode " +
                                    std::to_string(static_cast<int>(mode)) + " does not exist");
    detection_ = mode;
    changed();
}

// Does not call changed(): a new velocity is handed over by the flag, which both velocity setters
// share, and does not count as a new setting.
void Rigidbody::setVelocity(glm::vec3 v) {
    checkFinite(v, "velocity");
    velocity_ = v;
    velocitySet_ = true;
}

void Rigidbody::setAngularVelocity(glm::vec3 w) {
    checkFinite(w, "angular velocity");
    angularVelocity_ = w;
    velocitySet_ = true;
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    const Transform& t = transform();
    // The offset is in the body's own axes, so it is turned first: an offset of (0, 1, 0) on a
    // body turned 90 degrees about z puts the centre at position + (-1, 0, 0). No scale is applied
    // here.
    return inWorld_ ? t.position() + t.rotation() * centerOffset_ : t.position();
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    checkFinite(force, "force");
    switch (mode) {
        case ForceMode::Force:
            queued_.force += force;
            break;
        case ForceMode::Acceleration:
            // Uses the mass at the time of the call, so a later setMass does not rescale what is
            // queued. At 2 kg, an acceleration of 3 adds 6 newtons.
            queued_.force += force * mass_;
            break;
        case ForceMode::Impulse:
            queued_.impulse += force;
            break;
        case ForceMode::VelocityChange:
            queued_.impulse += force * mass_;
            break;
        default:
            badMode("AddForce", mode);
    }
}

void Rigidbody::AddRelativeForce(glm::vec3 force, ForceMode mode) {
    // The rotation is also taken now; turning the body before the step does not redirect the push.
    AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    checkFinite(torque, "torque");
    switch (mode) {
        case ForceMode::Force:
            queued_.torque += torque;
            break;
        case ForceMode::Acceleration:
            // The mass-free torques keep sums of their own, because turning them into real torques
            // would need the body's inertia, which this class does not hold.
            queued_.angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            queued_.torqueImpulse += torque;
            break;
        case ForceMode::VelocityChange:
            queued_.angularVelocityChange += torque;
            break;
        default:
            badMode("AddTorque", mode);
    }
}

void Rigidbody::AddRelativeTorque(glm::vec3 torque, ForceMode mode) {
    AddTorque(transform().rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
    checkFinite(force, "force");
    checkFinite(position, "force position");
    // The torque about the centre comes from a real force or impulse, so the mass-free modes
    // are turned into those first.
    const bool instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    const bool massFree = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // At 3 kg, a velocity change of 2 becomes an impulse of 6. Passing the original mode on with f
    // would multiply by the mass twice.
    const glm::vec3 f = massFree ? force * mass_ : force;
    const ForceMode as = instant ? ForceMode::Impulse : ForceMode::Force;
    AddForce(f, as);
    // The lever arm comes first in the cross product: (0, 0, 10) applied 1 m along +x from the
    // centre gives a torque of (0, -10, 0).
    AddTorque(glm::cross(position - worldCenterOfMass(), f), as);
}

void Rigidbody::AddExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!std::isfinite(force) || !std::isfinite(radius) || radius < 0 || !std::isfinite(upwardsModifier))
        throw std::invalid_argument(
            "AddExplosionForce needs a finite force, a finite radius >= 0 and a finite "
            "upwards modifier");
    checkFinite(position, "explosion position");
    const glm::vec3 centre = worldCenterOfMass();
    const float distance = glm::length(centre - position);
    if (radius > 0 && distance > radius) return;
    // Linear in the distance from the real blast position, not the lowered one: radius 10 and
    // distance 4 leave 0.6 of the force. Radius 0 is kept out of the division.
    const float falloff = radius > 0 ? 1 - distance / radius : 1;
    glm::vec3 away = centre - (position - glm::vec3(0, upwardsModifier, 0));
    const float length = glm::length(away);
    // With the centre practically on the lowered point there is no direction to normalise, so the
    // push goes straight up.
    away = length > 1e-6f ? away / length : glm::vec3(0, 1, 0);
    AddForce(away * (force * falloff), mode);
}

void Rigidbody::WakeUp() {
    // WakeUp and Sleep each clear the other's request, so the last call before the step wins. Only
    // WakeUp changes sleeping_ at once; after Sleep, IsSleeping() still gives the old answer.
    wakeUp_ = true;
    sleepRequest_ = false;
    sleeping_ = false;
}

void Rigidbody::Sleep() {
    sleepRequest_ = true;
    wakeUp_ = false;
}

void Rigidbody::onEnable() {
    // current() is reached only when a world exists, so a body can be enabled or disabled without
    // one.
    if (PhysicsWorld::exists()) PhysicsWorld::current().bodyEnabled(*this);
}

void Rigidbody::onDisable() {
    if (PhysicsWorld::exists()) PhysicsWorld::current().bodyDisabled(*this);
}

}  // namespace eng
