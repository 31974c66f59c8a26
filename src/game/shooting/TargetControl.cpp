/*
 * Turns a hit point into a distance in face radii, and that into a ring score. The radius is
 * measured afresh from the rim marker at each call, so it follows a moved or scaled face. The
 * control enabled last is shared through one static slot.
 */
#include "game/shooting/TargetControl.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/base/Rng.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/match/ScoreData.h"

namespace game {

namespace {

eng::Ref<TargetControl>& instanceSlot() {
    static eng::Ref<TargetControl> slot;
    return slot;
}

glm::vec2 planar(glm::vec3 p) {
    return {p.x, p.y};
}

}  // namespace

TargetControl* TargetControl::Instance() {
    return instanceSlot().get();
}

void TargetControl::onEnable() {
    // The slot is set before DoOnEnable, so an override already finds itself as Instance.
    // Disabling does not clear it.
    instanceSlot() = this;
    DoOnEnable();
}

float TargetControl::RimRadius() const {
    const eng::Transform* rim = endPoint.get();
    if (!rim) return 0;
    return glm::length(planar(rim->position()) - planar(transform().position()));
}

float TargetControl::GetDistance(glm::vec2 hit) const {
    const float radius = RimRadius();
    // Written as a negation so that a NaN radius is caught along with 0, before the division.
    if (!(radius > 0)) {
        eng::log::error("TargetControl on \"" + gameObject().name() +
                        "\": no rim marker away from the centre; the hit counts as a miss");
        return ScoreData::kNoShotDistance;
    }
    // With the centre at (0, 1) and a radius of 2, a hit at (1, 1) measures 0.5.
    return glm::length(hit - planar(transform().position())) / radius;
}

int TargetControl::GetScore(glm::vec2 hit) {
    return ScoreData::GetScoreByDist(GetDistance(hit), 10);
}

glm::vec3 TargetControl::GetRandScorePos(float dist) const {
    eng::Rng& rng = eng::Rng::shared();
    glm::vec3 direction(rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f), 0);
    // Both draws 0: any direction will do.
    direction = glm::length(direction) > 0 ? glm::normalize(direction) : glm::vec3(1, 0, 0);
    // The direction has length 1, so dist alone sets how far out the point lies; without a usable
    // rim it is the centre.
    return transform().position() + direction * dist * RimRadius();
}

void describe(eng::TypeBuilder<TargetControl>& t) {
    t.name("TargetControl");
    t.field("endPoint", &TargetControl::endPoint);
    t.method("GetDistance", &TargetControl::GetDistance);
    t.method("GetScore", &TargetControl::GetScore);
    t.method("GetRandScorePos", &TargetControl::GetRandScorePos);
}

}  // namespace game
