/*
 * Checks and stores collider settings, and enters the collider into the physics world while it is
 * enabled. A setter calls changed() only after the value has passed its check.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/physics/PhysicsWorld.h"

namespace eng {

float Collider::checkedSize(float value, const char* what) {
    // The finite test is needed because NaN compares false with 0 and would pass as a size.
    if (!std::isfinite(value) || value < 0)
        throw std::invalid_argument(std::string("collider ") + what + " must be a finite number >= 0, got " +
                                    std::to_string(value));
    return value;
}

void Collider::setIsTrigger(bool on) {
    isTrigger_ = on;
    changed();
}

void Collider::setCenter(glm::vec3 center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z))
        throw std::invalid_argument("collider centre must be finite");
    center_ = center;
    changed();
}

void Collider::setFriction(float friction) {
    // If the check throws, the old friction stays and changed() is not reached.
    friction_ = checkedSize(friction, "friction");
    changed();
}

void Collider::setRollingFriction(float friction) {
    rollingFriction_ = checkedSize(friction, "rolling friction");
    changed();
}

void Collider::setBounciness(float bounciness) {
    // Both ends are allowed: 0 does not bounce, 1 keeps the full speed.
    if (!std::isfinite(bounciness) || bounciness < 0 || bounciness > 1)
        throw std::invalid_argument("collider bounciness must be 0 to 1, got " + std::to_string(bounciness));
    bounciness_ = bounciness;
    changed();
}

void Collider::onEnable() {
    if (PhysicsWorld::exists()) PhysicsWorld::current().add(*this);
}

void Collider::onDisable() {
    // With no world there is nothing to leave, and asking for the current one is avoided.
    if (PhysicsWorld::exists()) PhysicsWorld::current().remove(*this);
}

}  // namespace eng
