/*
 * Turns a 3D sound's place relative to the listener into a gain and a left-right balance, in two
 * functions that keep no state.
 */
#include "engine/audio/Attenuation.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace eng {

float distanceGain(float distance, float minDistance, float maxDistance) {
    if (minDistance <= 0) return 1;
    float d = std::clamp(distance, minDistance, std::max(minDistance, maxDistance));
    // With a near distance of 2, a sound 8 away gets 2 / 8 = 0.25, and one 1 away is clamped to 2
    // and gets 1.
    return minDistance / d;
}

float stereoPan(glm::vec3 source, glm::vec3 listener, const glm::quat& listenerRotation, float spread) {
    glm::vec3 local = glm::inverse(listenerRotation) * (source - listener);
    float length = glm::length(local);
    // A source at the listener's own position has no direction; it is heard centred, which also
    // avoids dividing by zero.
    if (length < 1e-6f) return 0;
    float side = local.x / length;
    float focus = 1 - std::clamp(spread, 0.0f, 360.0f) / 360.0f;
    return side * focus;
}

}  // namespace eng
