/*
 * Steers the shot camera's field of view and picks its animation. Zooming sets targetFOV and lets
 * onUpdate ease the lens there, while jumpTo sets target and lens together for an instant cut. The
 * zoom flag is passed on to the bow, and EndMovie hands the camera back to the bow and readies the
 * next shot. The newest instance sits in a shared slot through which other camera code finds it.
 */
#include "game/shooting/CamControl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/VelaUtilitySound.h"
#include "game/shooting/BowMoveControl.h"
#include "game/shooting/CamRigParts.h"
#include "game/shooting/MatchLink.h"
#include "game/shooting/TargetCenter.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {

constexpr float kFallbackDistance = 30;

}  // namespace

CamControl* CamControl::Instance() {
    return InstanceSlot<CamControl>().get();
}

void CamControl::onCreate() {
    InstanceSlot<CamControl>() = this;
}

void CamControl::onDestroy() {
    // A newer instance may have taken the slot already; only the one that still holds it may empty
    // it.
    if (Instance() == this) InstanceSlot<CamControl>() = nullptr;
}

void CamControl::onEnable() {
    selectAnimation(VelaTab::kNone);
}

eng::Camera* CamControl::camera() const {
    if (eng::Camera* own = mainCam.get()) return own;
    return eng::Camera::main();
}

// Takes the target's world z as its distance, which assumes the archer stands near z = 0. The
// current target comes first, then the target centre, then 30.
float CamControl::DistanceFactor() {
    const DataClass* data = DataClass::Instance();
    if (!data) return 1;
    float distance = kFallbackDistance;
    if (const eng::Transform* target = MatchData().currentTarget.get())
        distance = target->position().z;
    else if (const eng::Transform* centre = TargetCenter::GetTargetCenter())
        distance = centre->position().z;
    return data->appData.camFOVPerTargetDist.evaluate(distance);
}

void CamControl::onUpdate() {
    eng::Camera* cam = camera();
    if (!cam) return;
    const float fov = cam->fieldOfView();
    // The exact comparison works because the ease below ends by assigning targetFOV itself.
    if (fov == targetFOV) return;
    const float dt = eng::Engine::current().time().deltaTime();
    // From 60 to 30 with dt = 0.02 the share is 0.4, so the lens goes 60, 48, 40.8. The cap at 1
    // stops frames longer than 0.05 seconds from overshooting.
    float next = fov + (targetFOV - fov) * std::min(1.0f, kEaseRate * dt);
    // Closing a share of the gap would only creep towards the target, so the last tenth of a
    // degree is skipped.
    if (std::fabs(next - targetFOV) < kSnap) next = targetFOV;
    cam->setFieldOfView(next);
}

void CamControl::selectAnimation(int index) {
    if (VelaTab* tab = animTab.get()) tab->TabSelect(index);
}

// The numbers 0 to 4 here and below are positions in animTab, so its entries must keep this order:
// intro, arrow, player, friend intro, friend result.
void CamControl::StartIntroMovie() {
    selectAnimation(0);
}
void CamControl::StartArrowMovie() {
    selectAnimation(1);
}
void CamControl::StartPlayerMovie() {
    selectAnimation(2);
}
void CamControl::StartFriendIntroMovie() {
    selectAnimation(3);
}
void CamControl::StartFriendResultMovie() {
    selectAnimation(4);
}

// The animation stops first, then the camera's local pose is cleared so that it sits exactly on
// its parent again. Init comes last and draws the bow's new start.
void CamControl::EndMovie() {
    selectAnimation(VelaTab::kNone);
    if (eng::Camera* cam = camera()) {
        cam->transform().setLocalPosition({0, 0, 0});
        cam->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (BowMoveControl* b = bow()) b->Init();
}

// Looked up on first need and kept; a bow that has been destroyed reads null, so the next call
// searches again.
BowMoveControl* CamControl::bow() {
    if (!bmc) bmc = eng::FindObjectOfType<BowMoveControl>();
    return bmc.get();
}

void CamControl::setZoom(bool on) {
    isZoomInMode = on;
    // The bow aims finer while the scope is up.
    if (BowMoveControl* b = bow()) b->isZoomInMode = on;
}

void CamControl::ZoominCam() {
    VelaUtilitySound::soundPopAtOrigin("zoom", false);
    // Only the goal changes here and onUpdate eases towards it. A distance factor of 0.8 gives 24
    // degrees.
    targetFOV = DistanceFactor() * kZoomFov;
    setZoom(true);
}

void CamControl::ZoomOut() {
    targetFOV = DistanceFactor() * kNormalFov;
    setZoom(false);
}

// Both values are set, because a lens changed alone would be eased straight back to the old
// targetFOV.
void CamControl::jumpTo(float fov) {
    targetFOV = fov;
    if (eng::Camera* cam = camera()) cam->setFieldOfView(fov);
}

// Uses the plain 60 degrees, without the distance factor that ZoomOut applies.
void CamControl::CamNormal() {
    jumpTo(kNormalFov);
    setZoom(false);
}

void CamControl::WideShot() {
    jumpTo(kWideFov);
}

namespace {
float checkedFov(float fov, const char* what) {
    // The negated test also refuses NaN, which would fail both comparisons.
    if (!(fov > 0 && fov < 180))
        throw std::invalid_argument(std::string("CamControl.") + what + ": " + std::to_string(fov) +
                                    " is no field of view (above 0, below 180 degrees)");
    return fov;
}
}  // namespace

void CamControl::ForceFov(float fov) {
    // The check runs before jumpTo, so a refused value leaves lens and target as they were.
    jumpTo(checkedFov(fov, "ForceFov"));
}

void describe(eng::TypeBuilder<CamControl>& t) {
    t.name("CamControl");
    t.field("mainCam", &CamControl::mainCam);
    t.field("bmc", &CamControl::bmc);
    t.field("animTab", &CamControl::animTab);
    t.field("isZoomInMode", &CamControl::isZoomInMode).notStored();
    // Writes through reflection pass the same range check as ForceFov; C++ code that sets the
    // member directly does not.
    t.property(
        "targetFOV", [](const CamControl& c) { return c.targetFOV; },
        [](CamControl& c, float fov) { c.targetFOV = checkedFov(fov, "targetFOV"); });
    t.method("Instance", &CamControl::Instance);
    t.method("StartIntroMovie", &CamControl::StartIntroMovie);
    t.method("StartArrowMovie", &CamControl::StartArrowMovie);
    t.method("StartPlayerMovie", &CamControl::StartPlayerMovie);
    t.method("StartFriendIntroMovie", &CamControl::StartFriendIntroMovie);
    t.method("StartFriendResultMovie", &CamControl::StartFriendResultMovie);
    t.method("EndMovie", &CamControl::EndMovie);
    t.method("ZoominCam", &CamControl::ZoominCam);
    t.method("ZoomOut", &CamControl::ZoomOut);
    t.method("CamNormal", &CamControl::CamNormal);
    t.method("WideShot", &CamControl::WideShot);
    t.method("ForceFov", &CamControl::ForceFov);
}

}  // namespace game
