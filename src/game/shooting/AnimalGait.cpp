#include "game/shooting/AnimalGait.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/shooting/TargetMover.h"

namespace game {

namespace {

constexpr float kTurn = 6.2831853f;
// Slower than this the anchor counts as standing (units a second).
constexpr float kStill = 0.01f;

}  // namespace

void AnimalGait::onStart() {
    mover_ = gameObject().GetComponentInParent<TargetMover>();
    const std::string who = "AnimalGait on \"" + gameObject().name() + "\": ";
    if (!mover_) {
        eng::log::warning(who + "no mover above it; the legs stand still");
        return;
    }
    if (legPhases.size() != legs.size()) {
        eng::log::error(who + std::to_string(legs.size()) + " legs but " + std::to_string(legPhases.size()) +
                        " phases; the legs stand still");
        return;
    }
    if (!(strideLength > 0)) {
        eng::log::error(who + "the stride length must be above 0; the legs stand still");
        return;
    }
    // The authored pose is the standing one; the gait is laid over it.
    legRest_.clear();
    for (const auto& leg : legs) {
        const eng::Transform* t = leg.get();
        legRest_.push_back(t ? Rest{t->localPosition(), t->localRotation()} : Rest{});
    }
    if (const eng::Transform* b = body.get()) bodyRest_ = {b->localPosition(), b->localRotation()};
    ready_ = true;
}

void AnimalGait::onLateUpdate() {
    if (!ready_ || !mover_ || !mover_->moveAnchor.get()) return;
    const float now = mover_->currentTime;
    const glm::vec3 at = mover_->moveAnchor->localPosition();
    if (!seen_) {
        seen_ = true;
        lastTime_ = now;
        lastAt_ = at;
        return;
    }
    const float dt = now - lastTime_;
    const float travelled = glm::distance(at, lastAt_);
    lastTime_ = now;
    lastAt_ = at;
    if (!(dt > 0)) return;  // the mover's clock stands: hold the pose

    phase = std::fmod(phase + travelled / strideLength, 1.0f);
    const float goal = travelled > kStill * dt ? 1.0f : 0.0f;
    const float step = blendTime > 0 ? dt / blendTime : 1.0f;
    weight = goal > weight ? std::min(goal, weight + step) : std::max(goal, weight - step);
    Pose();
}

void AnimalGait::Pose() {
    if (!ready_) return;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        eng::Transform* leg = legs[i].get();
        if (!leg) continue;
        const float angle = kTurn * (phase + legPhases[i]);
        const float swing = glm::radians(swingAngle) * weight * std::sin(angle);
        // Forward swing is where the sine rises: that leg is off the ground.
        const float lift = liftHeight * weight * std::max(0.0f, std::cos(angle));
        leg->setLocalPosition(legRest_[i].position + glm::vec3(0, lift, 0));
        leg->setLocalRotation(legRest_[i].rotation * glm::angleAxis(swing, glm::vec3(0, 0, 1)));
    }
    if (eng::Transform* b = body.get()) {
        // Highest over upright legs, lowest with them spread.
        const float drop = bobHeight * weight * 0.5f * (1 - std::cos(2 * kTurn * phase));
        b->setLocalPosition(bodyRest_.position - glm::vec3(0, drop, 0));
    }
}

void describe(eng::TypeBuilder<AnimalGait>& t) {
    t.name("AnimalGait");
    t.field("legs", &AnimalGait::legs);
    t.field("legPhases", &AnimalGait::legPhases);
    t.field("body", &AnimalGait::body);
    t.field("swingAngle", &AnimalGait::swingAngle);
    t.field("liftHeight", &AnimalGait::liftHeight);
    t.field("bobHeight", &AnimalGait::bobHeight);
    t.field("strideLength", &AnimalGait::strideLength);
    t.field("blendTime", &AnimalGait::blendTime);
    t.field("phase", &AnimalGait::phase).notStored();
    t.field("weight", &AnimalGait::weight).notStored();
    t.method("Pose", &AnimalGait::Pose);
}

}  // namespace game
