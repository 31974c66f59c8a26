#pragma once
// Euler angles in degrees, the engine's convention: rotate about Z, then X, then Y, that is
// q = qY * qX * qZ. Angles read back in [0, 360).

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

glm::quat quatFromEuler(glm::vec3 degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);

}  // namespace eng
