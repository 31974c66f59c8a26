/*
 * Scores a hit on an animal with two casts: one along world z finds the body surface, the second
 * runs through that point along the animal's heading and collects the part zones. Enabling also
 * drops the attached ground object onto the ground below it.
 */
#include "game/shooting/TargetAnimalControl.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/shooting/FieldNames.h"

namespace game {

namespace {

constexpr float kReach = 20;

eng::LayerBits maskOf(const std::vector<std::string>& names) {
    eng::LayerBits bits = 0;
    for (const std::string& name : names) {
        // Names with no layer are skipped; shifting by a negative number would be undefined.
        const int layer = eng::LayerMask::NameToLayer(name);
        if (layer >= 0) bits |= eng::LayerMask::bit(layer);
    }
    return bits;
}

}  // namespace

void TargetAnimalControl::DoOnEnable() {
    eng::Transform* feet = groundAttachObj.get();
    if (!feet || !eng::PhysicsWorld::exists()) return;
    const int ground = eng::LayerMask::NameToLayer(kGroundLayer);
    if (ground < 0) return;
    // The cast reaches 10 units down from the object's present place. If it meets no ground the
    // object stays put; otherwise it ends 0.01 above the hit.
    auto hit =
        eng::PhysicsWorld::current().Raycast(feet->position(), {0, -1, 0}, 10, eng::LayerMask::bit(ground));
    if (hit) feet->setPosition(hit->point + glm::vec3(0, 0.01f, 0));
}

int TargetAnimalControl::GetScore(glm::vec2 hit) {
    if (!eng::PhysicsWorld::exists()) return 0;
    eng::PhysicsWorld& physics = eng::PhysicsWorld::current();
    const int bodyLayer = eng::LayerMask::NameToLayer(kTargetBodyLayer);
    if (bodyLayer < 0) return 0;
    // The cast starts 10 units before the animal's own z and is 20 long: for an animal at z 30 it
    // covers 20 to 40.
    const glm::vec3 from(hit.x, hit.y, transform().position().z - kReach / 2);
    auto body = physics.Raycast(from, {0, 0, 1}, kReach, eng::LayerMask::bit(bodyLayer));
    if (!body) return 0;

    // The whole line through the body point along the heading, cast from outside it: a cast
    // does not see a collider holding its origin, and the zone struck usually does.
    const glm::vec3 heading = transform().forward();
    // It starts 20 units behind the body point and runs 40, so it reaches equally far on both
    // sides. Trigger colliders count too.
    auto zones = physics.RaycastAll(body->point - heading * kReach, heading, 2 * kReach, maskOf(mask),
                                    eng::QueryTriggers::Collide);
    int result = defaultScore;
    int best = 0;
    for (const eng::RaycastHit& zone : zones) {
        const auto* part = zone.gameObject ? zone.gameObject->GetComponent<TargetParyProperty>() : nullptr;
        // Strictly greater, so the first of two equal priorities wins. Zones of priority 1 (score
        // 8) and 3 (score 10) give 10 in either order.
        if (part && part->priority > best) {
            best = part->priority;
            result = part->score;
        }
    }
    return result;
}

void describe(eng::TypeBuilder<TargetParyProperty>& t) {
    t.name("TargetParyProperty");
    t.field("score", &TargetParyProperty::score);
    t.field("priority", &TargetParyProperty::priority);
}

void describe(eng::TypeBuilder<TargetAnimalControl>& t) {
    t.name("TargetAnimalControl").base<TargetControl>();
    t.field("defaultScore", &TargetAnimalControl::defaultScore);
    t.field("mask", &TargetAnimalControl::mask);
    t.field("groundAttachObj", &TargetAnimalControl::groundAttachObj);
}

}  // namespace game
