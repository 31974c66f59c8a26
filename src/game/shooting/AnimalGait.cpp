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
constexpr float kHalfTurn = 3.14159265f;
// Slower than this the anchor counts as standing (units a second).
constexpr float kStill = 0.01f;
// Feet coming down closer together than this (in cycles) come down as one.
constexpr float kSameBeat = 1e-3f;

float wrap(float cycles) { return cycles - std::floor(cycles); }

}  // namespace

float AnimalGait::strideLength() const {
    return 2 * legLength * std::sin(glm::radians(swingAngle)) / stanceShare;
}

float AnimalGait::legStep(std::size_t leg) const { return wrap(phase - legPhases[leg]); }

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
    if (!(stanceShare > 0 && stanceShare < 1)) {
        eng::log::error(who + "the stance share must be between 0 and 1; the legs stand still");
        return;
    }
    if (!(legLength > 0) || !(swingAngle > 0 && swingAngle < 90)) {
        eng::log::error(who + "the legs need a length above 0 and a swing between 0 and 90 degrees; "
                              "the legs stand still");
        return;
    }
    // The authored pose is the standing one; the gait is laid over it.
    legRest_.clear();
    for (const auto& leg : legs) {
        const eng::Transform* t = leg.get();
        legRest_.push_back(t ? Rest{t->localPosition(), t->localRotation()} : Rest{});
    }
    if (const eng::Transform* b = body.get()) bodyRest_ = {b->localPosition(), b->localRotation()};
    if (const eng::Transform* h = head.get()) headRest_ = {h->localPosition(), h->localRotation()};
    footfalls_.clear();
    for (float p : legPhases) footfalls_.push_back(wrap(p));
    std::sort(footfalls_.begin(), footfalls_.end());
    footfalls_.erase(std::unique(footfalls_.begin(), footfalls_.end(),
                                 [](float a, float b) { return b - a < kSameBeat; }),
                     footfalls_.end());
    if (footfalls_.size() > 1 && footfalls_.front() + 1 - footfalls_.back() < kSameBeat) footfalls_.pop_back();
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

    phase = wrap(phase + travelled / strideLength());
    const float goal = travelled > kStill * dt ? 1.0f : 0.0f;
    const float step = blendTime > 0 ? dt / blendTime : 1.0f;
    weight = goal > weight ? std::min(goal, weight + step) : std::max(goal, weight - step);
    Pose();
}

float AnimalGait::dip() const {
    if (footfalls_.empty()) return 0;
    // The footfalls either side of the phase, the last one before it a cycle back if need be.
    auto next = std::upper_bound(footfalls_.begin(), footfalls_.end(), phase);
    const float after = next == footfalls_.end() ? footfalls_.front() + 1 : *next;
    const float before = next == footfalls_.begin() ? footfalls_.back() - 1 : *(next - 1);
    const float between = (phase - before) / (after - before);
    return 0.5f * (1 + std::cos(kTurn * between));
}

void AnimalGait::Pose() {
    if (!ready_) return;
    const float reach = std::sin(glm::radians(swingAngle));
    for (std::size_t i = 0; i < legs.size(); ++i) {
        eng::Transform* leg = legs[i].get();
        if (!leg) continue;
        const float step = legStep(i);
        // The foot's distance ahead of the pivot, as a share of the longest reach, and how
        // high it is carried.
        float ahead = 0;
        float lift = 0;
        if (step < stanceShare) {
            // Planted: back from the front at an even pace, the ground's.
            ahead = 1 - 2 * step / stanceShare;
        } else {
            // Swinging: from the back to the front, highest halfway. The curve leaves and meets
            // the ground moving back at the planted pace, so the foot is still on the ground
            // as it lifts and as it lands.
            const float s = (step - stanceShare) / (1 - stanceShare);
            const float pace = -2 * (1 - stanceShare) / stanceShare;
            ahead = (-4 * s * s * s + 6 * s * s - 1) + pace * (2 * s * s * s - 3 * s * s + s);
            lift = liftHeight * std::sin(kHalfTurn * s);
        }
        const float angle = weight * std::asin(std::clamp(reach * ahead, -1.0f, 1.0f));
        // The pivot drops as the leg leans, so the sole keeps to the ground or to its lift.
        const float drop = legLength * (1 - std::cos(angle));
        leg->setLocalPosition(legRest_[i].position + glm::vec3(0, weight * lift - drop, 0));
        leg->setLocalRotation(legRest_[i].rotation * glm::angleAxis(angle, glm::vec3(0, 0, 1)));
    }
    const float dipped = weight * dip();
    if (eng::Transform* b = body.get()) b->setLocalPosition(bodyRest_.position - glm::vec3(0, bobHeight * dipped, 0));
    if (eng::Transform* h = head.get()) {
        const float nod = -glm::radians(nodAngle) * dipped;
        h->setLocalRotation(headRest_.rotation * glm::angleAxis(nod, glm::vec3(0, 0, 1)));
    }
}

void describe(eng::TypeBuilder<AnimalGait>& t) {
    t.name("AnimalGait");
    t.field("legs", &AnimalGait::legs);
    t.field("legPhases", &AnimalGait::legPhases);
    t.field("stanceShare", &AnimalGait::stanceShare);
    t.field("legLength", &AnimalGait::legLength);
    t.field("body", &AnimalGait::body);
    t.field("head", &AnimalGait::head);
    t.field("swingAngle", &AnimalGait::swingAngle);
    t.field("liftHeight", &AnimalGait::liftHeight);
    t.field("bobHeight", &AnimalGait::bobHeight);
    t.field("nodAngle", &AnimalGait::nodAngle);
    t.field("blendTime", &AnimalGait::blendTime);
    t.field("phase", &AnimalGait::phase).notStored();
    t.field("weight", &AnimalGait::weight).notStored();
    t.method("Pose", &AnimalGait::Pose);
}

}  // namespace game
