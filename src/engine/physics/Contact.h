#pragma once
// What physics reports to onTriggerEnter and onCollisionEnter, seen from the receiving object:
// "this" is the receiver's side of the pair, the plain names are the other side. The pointers
// stay good for the whole hook (destruction waits for the end of the frame).

#include <array>
#include <cstddef>
#include <span>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0, 0, 0};
    // Away from the other collider's surface, towards this one.
    glm::vec3 normal{0, 0, 0};
    // Negative while the two overlap.
    float separation = 0;
};

struct Contact {
    Collider* thisCollider = nullptr;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    // The other side's body; nullptr for a collider without one.
    Rigidbody* rigidbody = nullptr;
    // True for a trigger contact (either collider a trigger).
    bool isTrigger = false;
    // The other side's velocity minus this side's, just before they met.
    glm::vec3 relativeVelocity{0, 0, 0};
    std::array<ContactPoint, 4> points{};
    std::size_t pointCount = 0;

    float relativeSpeed() const { return glm::length(relativeVelocity); }
    std::span<const ContactPoint> contacts() const { return {points.data(), pointCount}; }
};

}  // namespace eng
