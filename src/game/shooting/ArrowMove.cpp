/*
 * Flies an arrow from launch to range limit, miss or contact. launch() fixes range, wind and
 * starting velocity from the match state; each physics step then updates vecSpeed and writes it to
 * the body, while each frame spins the model and checks for range, a miss and the hit flash. The
 * body's flags carry the phase: gravity on means falling, kinematic means stopped. The contact
 * handlers share isDeadArrow and hitTime with the frame update.
 */
#include "game/shooting/ArrowMove.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/fsm/StateMachineComponent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameClock.h"
#include "game/shooting/FieldNames.h"
#include "game/shooting/MatchLink.h"

namespace game {

namespace {

constexpr float kFriendRange = 100;
constexpr float kBullsShotRange = 200;
constexpr float kMaxWind = 20;
constexpr float kDegreesPerWind = 0.5f;
constexpr float kFall = 9;          // the arrow's own fall, per second squared
constexpr float kPassedBeyond = 2;  // units past the target along z that make a miss

}  // namespace

float ArrowMove::EffectiveWind(float wind, int windDecrease) {
    // The reduction comes off before the cap: wind -8 less 3 gives -5, 27 less 3 gives 24 and so
    // 20, and 2 less 3 stops at 0 instead of changing sign.
    const float size = std::clamp(std::fabs(wind) - static_cast<float>(windDecrease), 0.0f, kMaxWind);
    return wind < 0 ? -size : size;
}

float ArrowMove::PlaneRayDistance(glm::vec3 normal, glm::vec3 planePoint, glm::vec3 origin, glm::vec3 dir) {
    const float along = glm::dot(normal, dir);
    // A ray almost parallel to the plane would divide by nearly zero and throw the arrow far away.
    if (std::fabs(along) < 1e-6f) return 0;
    return glm::dot(normal, planePoint - origin) / along;
}

void ArrowMove::onCreate() {
    myTrans = &transform();
    oldPos = transform().position();
}

void ArrowMove::onStart() {
    launch();
}

void ArrowMove::launch() {
    GameData& g = MatchData();
    hitTime = 0;
    eng::Transform* model = arrowObj.get();
    if (model) arrowRenderer = model->gameObject().GetComponent<eng::MeshRenderer>();
    if (eng::MeshRenderer* r = arrowRenderer.get()) originalMat = r->material();
    // A solid collider lets the arrow knock cans about, where a trigger would pass through them.
    if (g.IsBonusRound())
        if (auto* collider = gameObject().GetComponent<eng::Collider>()) collider->setIsTrigger(false);
    isDeadArrow = false;

    range = g.gameMode == VelaGameMode::friend_
                ? kFriendRange
                : static_cast<float>(g.GetFinalOptionAmt(ItemOptionType::Range));
    windStrength = EffectiveWind(g.currentWindStrength, g.GetFinalOptionAmt(ItemOptionType::WindDecrease));
    // Comes after the normal range and wind so that it overrides both, in friend mode too.
    if (g.GetFinalOptionAmt(ItemOptionType::BullsShot) >= 1) {
        isBullsEyeOptArrow = true;
        range = kBullsShotRange;
        windStrength = 0;
    }

    // Whoever made the arrow placed it after its creation: the path starts here.
    oldPos = transform().position();
    startPos = model ? model->position() : transform().position();
    // Wind 20 turns the heading by 10 degrees: at speed 70 along +z the wind's heading has x = 70
    // * sin(10°), about 12.2, which the sideways speed approaches in flight.
    vecSpeed = transform().forward() * speed;
    // Positive wind turns the heading clockwise seen from above, towards +x.
    windEffectedDir =
        glm::angleAxis(glm::radians(windStrength * kDegreesPerWind), glm::vec3(0, 1, 0)) * vecSpeed;

    rigid = gameObject().GetComponent<eng::Rigidbody>();
    if (eng::Rigidbody* body = rigid.get()) {
        body->setIsKinematic(false);
        // Flight starts without a fall; onUpdate switches gravity on once the range is used up.
        body->setUseGravity(false);
        body->setVelocity(vecSpeed);
    }
    if (eng::GameObject* trail = trailRenderer.get()) trail->SetActive(true);
}

void ArrowMove::onFixedUpdate() {
    eng::Rigidbody* body = rigid.get();
    if (!body) return;
    const bool flying = !body->isKinematic();
    if (flying) {
        const float t = eng::Engine::current().time().fixedDeltaTime();
        // Only the sideways part is drawn towards the wind: the arrow drifts without slowing.
        vecSpeed.x += (windEffectedDir.x - vecSpeed.x) * t;
        // The body's flag only says whether to fall. The rate comes from here, since vecSpeed
        // replaces the body's velocity on each step.
        if (body->useGravity()) vecSpeed.y -= kFall * t;
        body->setVelocity(vecSpeed);
    }
    const glm::vec3 position = transform().position();
    // Without movement there is no direction to look along.
    if (position == oldPos) return;
    const glm::vec3 moved = position - oldPos;
    oldPos = position;
    // A stopped arrow keeps its angle, even though seating has just moved it.
    if (moved.z > 0 && flying) transform().LookAt(position + moved);
}

void ArrowMove::onUpdate() {
    eng::Rigidbody* body = rigid.get();
    eng::Transform* model = arrowObj.get();
    const float dt = eng::Engine::current().time().deltaTime();
    if (model && body && body->velocity() != glm::vec3(0)) {
        model->setLocalRotation(model->localRotation() *
                                glm::angleAxis(glm::radians(rotateSpeed * dt), glm::vec3(0, 1, 0)));
    }
    // Range is measured from model to model, matching how startPos was taken; without a model both
    // use the arrow itself.
    const glm::vec3 where = model ? model->position() : transform().position();
    if (body && !body->isKinematic() && !body->useGravity() && !isBullsEyeOptArrow &&
        glm::distance(startPos, where) > range)
        body->setUseGravity(true);

    // With the target at z = 70 the miss comes beyond z = 72. Setting the flag first keeps a later
    // ground or wall contact from reporting the same shot again.
    if (!isDeadArrow)
        if (eng::Transform* target = MatchData().currentTarget.get())
            if (where.z > target->position().z + kPassedBeyond) {
                isDeadArrow = true;
                eng::StateMachineComponent::sendEvent(kStoryboard, "NEXT");
            }

    if (hitTime > 0)
        if (eng::MeshRenderer* r = arrowRenderer.get()) {
            // Starting from the original material each frame brings the old colour back as soon as
            // the curve is no longer above 0.
            eng::Material shown = originalMat;
            if (matAnimCurve.evaluate(gameNow() - hitTime) > 0) shown.color = hitMat;
            r->setMaterial(std::move(shown));
        }
}

void ArrowMove::MatAnimRestart() {
    // Only the clock is reset; onUpdate then plays the curve from its start again.
    hitTime = gameNow();
}

void ArrowMove::DisableTrail() {
    if (eng::GameObject* trail = trailRenderer.get()) trail->SetActive(false);
}

glm::vec3 ArrowMove::TipPosition() const {
    if (const eng::Transform* tip = pinPoint.get()) return tip->position();
    return transform().position();
}

}  // namespace game
