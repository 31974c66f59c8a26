/*
 * Drives a position or a scale from a curve read at the time since enabling. Enabling stores the
 * start time and fills an unset target with the component's own object or rect; each update then
 * reads the clock again and writes the result. The anchored position and the scale also write
 * their value for time 0 while being enabled. A target that is missing at an update is skipped.
 */
#include "game/ui/VelaMoveAnims.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/anim/Tween.h"
#include "engine/scene/Transform.h"
#include "game/core/GameClock.h"
#include "game/ui/EffectCurve.h"

namespace game {

namespace {
// Clamping keeps the result between the two ends even when the curve overshoots. From 0 to 8, a
// value of 0.25 gives 2, and 1.2 gives 8 rather than 9.6.
glm::vec3 blend(glm::vec3 a, glm::vec3 b, float v) {
    return glm::mix(a, b, std::clamp(v, 0.0f, 1.0f));
}
}  // namespace

void VelaLocalPosAnim::onEnable() {
    startTime = clockNow(false);
    // The fallback is kept in the field, so later enables reuse it.
    if (!targetObject) targetObject = &gameObject();
}

void VelaLocalPosAnim::onUpdate() {
    auto* target = targetObject.get();
    if (!target) return;
    target->transform().setLocalPosition(blend(pos1, pos2, animCurve.evaluate(clockNow(false) - startTime)));
}

void VelaAnchorPositionAnim::onEnable() {
    startTime = clockNow(false);
    if (!targetObject) targetObject = gameObject().GetComponent<eng::RectTransform>();
    apply(0);
}

void VelaAnchorPositionAnim::onUpdate() {
    apply(clockNow(false) - startTime);
}

void VelaAnchorPositionAnim::apply(float t) {
    auto* rect = targetObject.get();
    if (!rect) return;
    eng::setTweenPosition(rect->transform(), eng::TweenSpace::Anchored,
                          blend(pos1, pos2, animCurve.evaluate(t)));
}

void VelaLocalScaleAnim::onEnable() {
    // Start and update must read the same clock, or the difference would not be elapsed time; both
    // pass ignoreTimeScale, so changing it while the animation runs mixes two clocks.
    startTime = clockNow(ignoreTimeScale);
    if (!anchor) anchor = &gameObject();
    apply(0);
}

void VelaLocalScaleAnim::onUpdate() {
    apply(clockNow(ignoreTimeScale) - startTime);
}

void VelaLocalScaleAnim::apply(float t) {
    auto* target = anchor.get();
    if (!target) return;
    const float v = animCurve.evaluate(t);
    // Starts from the present scale so that axes not chosen keep whatever value they have now. The
    // curve value is not clamped here, so 1.2 really scales to 1.2.
    glm::vec3 s = target->transform().localScale();
    if (x) s.x = v;
    if (y) s.y = v;
    if (z) s.z = v;
    target->transform().setLocalScale(s);
}

void describe(eng::TypeBuilder<VelaLocalPosAnim>& t) {
    t.name("VelaLocalPosAnim");
    t.field("targetObject", &VelaLocalPosAnim::targetObject);
    curveField(t, "animCurve", &VelaLocalPosAnim::animCurve);
    t.field("pos1", &VelaLocalPosAnim::pos1);
    t.field("pos2", &VelaLocalPosAnim::pos2);
    // The start time is set again at every enable, so it is not stored with the authored fields.
    t.field("startTime", &VelaLocalPosAnim::startTime).notStored();
}

void describe(eng::TypeBuilder<VelaAnchorPositionAnim>& t) {
    t.name("VelaAnchorPositionAnim");
    t.field("targetObject", &VelaAnchorPositionAnim::targetObject);
    curveField(t, "animCurve", &VelaAnchorPositionAnim::animCurve);
    t.field("pos1", &VelaAnchorPositionAnim::pos1);
    t.field("pos2", &VelaAnchorPositionAnim::pos2);
    t.field("startTime", &VelaAnchorPositionAnim::startTime).notStored();
}

void describe(eng::TypeBuilder<VelaLocalScaleAnim>& t) {
    t.name("VelaLocalScaleAnim");
    t.field("anchor", &VelaLocalScaleAnim::anchor);
    curveField(t, "animCurve", &VelaLocalScaleAnim::animCurve);
    t.field("x", &VelaLocalScaleAnim::x);
    t.field("y", &VelaLocalScaleAnim::y);
    t.field("z", &VelaLocalScaleAnim::z);
    t.field("ignoreTimeScale", &VelaLocalScaleAnim::ignoreTimeScale);
    t.field("startTime", &VelaLocalScaleAnim::startTime).notStored();
}

}  // namespace game
