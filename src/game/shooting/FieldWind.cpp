/*
 * Turns the match's wind strength into motion. Both components copy the strength when enabled and
 * again on each wind event, then move from that copy every frame. The flag computes its heading
 * afresh from the game time, while the sky adds a small turn to the rotation it already has.
 */
#include "game/shooting/FieldWind.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Rng.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "game/core/GameClock.h"
#include "game/core/CurveKeys.h"

namespace game {

namespace {

float liveWind() {
    return MatchData().currentWindStrength;
}

}  // namespace

void FlagWindMove::UpdateWind() {
    currentWindStrength = liveWind();
}

float FlagWindMove::HeadingAt(float t) const {
    const float w = currentWindStrength;
    // Wind scales both the curve's pace and its swing. With w 2, t 10 and startTime 9.5 the curve
    // is read at 10.5; a value of 0.3 there gives 0.6 degrees on top of the steady angle for
    // strength 2.
    const float a = rippleAnim.evaluate(t * w - startTime);
    return a * w + anglePerStrength.evaluate(w);
}

void FlagWindMove::onEnable() {
    if (!wind_.Link(&GameData::OnWindChange, {this, &FlagWindMove::UpdateWind})) return;
    isStart = true;
    // The event tells of changes, so the present strength has to be fetched once by hand.
    UpdateWind();
    // The random shift keeps flags enabled together from rippling in step.
    startTime = gameNow() - eng::Rng::shared().value();
}

void FlagWindMove::onDisable() {
    isStart = false;
    wind_.Unlink();
}

void FlagWindMove::onUpdate() {
    if (isStart) transform().setLocalEulerAngles({0, HeadingAt(gameNow()), 0});
}

void SkyWindSpin::UpdateWind() {
    windSpeed = liveWind();
}

void SkyWindSpin::onEnable() {
    if (wind_.Link(&GameData::OnWindChange, {this, &SkyWindSpin::UpdateWind})) UpdateWind();
}

void SkyWindSpin::onDisable() {
    wind_.Unlink();
}

void SkyWindSpin::onUpdate() {
    const float degrees = windSpeed * speed * eng::Engine::current().time().smoothDeltaTime();
    if (degrees == 0) return;
    eng::Transform& t = transform();
    t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}

void describe(eng::TypeBuilder<FlagWindMove>& t) {
    t.name("FlagWindMove");
    CurveField(t, "rippleAnim", &FlagWindMove::rippleAnim, eng::WrapMode::Loop);
    CurveField(t, "anglePerStrength", &FlagWindMove::anglePerStrength, eng::WrapMode::Clamp);
    t.method("UpdateWind", &FlagWindMove::UpdateWind);
}

void describe(eng::TypeBuilder<SkyWindSpin>& t) {
    t.name("SkyWindSpin");
    t.field("speed", &SkyWindSpin::speed);
    t.method("UpdateWind", &SkyWindSpin::UpdateWind);
}

}  // namespace game
