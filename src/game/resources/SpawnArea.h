#pragma once
// A uniform random point inside the box a box collider covers in the world: its centre and
// size taken through the object's world scale, turned by its world rotation.

#include <glm/vec3.hpp>

namespace eng {
class BoxCollider;
}

namespace game {

glm::vec3 getRandomPosFromCollider(const eng::BoxCollider& area);

}  // namespace game
