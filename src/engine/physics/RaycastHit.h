#pragma once
// What a ray or sphere cast found.

#include <glm/vec3.hpp>

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    glm::vec3 point{0, 0, 0};
    // The surface's outward normal at the point.
    glm::vec3 normal{0, 0, 0};
    // From the cast's origin along its direction.
    float distance = 0;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    // The collider's body, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
};

// Whether a query sees trigger colliders.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

}  // namespace eng
