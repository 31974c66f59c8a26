/*
 * Draws an offset on each axis within half the box's size, so a size of 4 gives -2 to 2, then
 * scales, rotates and moves it, in that order.
 */
#include "game/resources/SpawnArea.h"

#include "engine/base/Rng.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Transform.h"

namespace game {

glm::vec3 getRandomPosFromCollider(const eng::BoxCollider& area) {
    auto& rng = eng::Rng::shared();
    const glm::vec3 half = area.size() * 0.5f;
    const glm::vec3 offset(rng.range(-half.x, half.x), rng.range(-half.y, half.y), rng.range(-half.z, half.z));
    const eng::Transform& at = area.transform();
    return at.position() + at.rotation() * (at.lossyScale() * (area.center() + offset));
}

}  // namespace game
