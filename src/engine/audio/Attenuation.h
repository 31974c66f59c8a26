#pragma once
// How loud and from which side a 3D sound is heard. Gain falls with the inverse of the
// distance beyond the near distance and stops falling at the far one (OpenAL's clamped
// inverse model, so the null and the OpenAL backends agree). Spread widens the sound: 0 is a
// point heard fully from its side, 360 is heard evenly in both ears.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

// Gain 0..1 at `distance` for a sound with near distance minDistance (> 0) and far distance
// maxDistance (>= minDistance).
float distanceGain(float distance, float minDistance, float maxDistance);

// Left-right balance in -1 (left) .. 1 (right) of a sound at `source` for a listener at
// `listener` facing along its rotation's +z, with y up and x to its right.
float stereoPan(glm::vec3 source, glm::vec3 listener, const glm::quat& listenerRotation, float spread);

}  // namespace eng
