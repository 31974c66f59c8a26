/*
 * Holds the dimensions of the box, sphere and capsule and hands them out as a ColliderShape. Each
 * setter stores its value and then calls changed(), and the new version number marks an entry
 * built from the old shape as stale.
 */
#include "engine/physics/Colliders.h"

#include <stdexcept>
#include <string>

namespace eng {

void BoxCollider::setSize(glm::vec3 size) {
    // The three checks run before size_ is assigned, so a throw from one leaves the old size
    // whole.
    size_ = {checkedSize(size.x, "size"), checkedSize(size.y, "size"), checkedSize(size.z, "size")};
    changed();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = size_;
    return s;
}

void SphereCollider::setRadius(float radius) {
    radius_ = checkedSize(radius, "radius");
    changed();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius_;
    return s;
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = checkedSize(radius, "radius");
    changed();
}

void CapsuleCollider::setHeight(float height) {
    height_ = checkedSize(height, "height");
    changed();
}

void CapsuleCollider::setDirection(int axis) {
    if (axis < 0 || axis > 2)
        throw std::invalid_argument("capsule direction must be 0 (x), 1 (y) or 2 (z), got " +
                                    std::to_string(axis));
    direction_ = axis;
    changed();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius_;
    // Passed on unreconciled: radius 0.5 with height 0.6 goes out as set.
    s.height = height_;
    s.direction = direction_;
    return s;
}

}  // namespace eng
