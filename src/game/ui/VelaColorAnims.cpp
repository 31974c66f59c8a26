/*
 * Blends a colour over time and writes it to an image, a text or a sprite. The shared base notes a
 * start time on enabling, and each update turns the time since then into a curve value and a
 * colour. The derived forms only find their target and paint it, and some choose the clock. Start
 * time and updates have to use the same clock.
 */
#include "game/ui/VelaColorAnims.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/scene/GameObject.h"
#include "game/core/GameClock.h"
#include "game/ui/EffectCurve.h"

namespace game {

// Values outside 0 to 1 would run past the two colours, so a curve that overshoots to 1.3 gives
// exactly the end colour. Alpha is blended like the other channels.
glm::vec4 blendColor(glm::vec4 from, glm::vec4 to, float curveValue) {
    return glm::mix(from, to, std::clamp(curveValue, 0.0f, 1.0f));
}

void CurveColorAnim::onEnable() {
    // Nothing is painted yet; the first colour appears with the next update. If realTime() changes
    // its answer later, the difference mixes two clocks until the next enabling or OnRefresh.
    startTime = clockNow(realTime());
    takeOwnTarget();
}

void CurveColorAnim::onUpdate() { apply(clockNow(realTime()) - startTime); }

void CurveColorAnim::OnRefresh() {
    startTime = clockNow(realTime());
    apply(0);
}

void CurveColorAnim::apply(float t) { paint(blendColor(startColor, endColor, animCurve.evaluate(t))); }

void VelaColorAnim::takeOwnTarget() {
    // A target already set is kept, and one found here is remembered for later enablings.
    if (!img) img = gameObject().GetComponent<eng::UIImage>();
}

void VelaColorAnim::paint(glm::vec4 color) {
    if (auto* image = img.get()) image->color = color;
}

void VelaTextColorAnim::takeOwnTarget() {
    if (!text) text = gameObject().GetComponent<eng::Text>();
}

void VelaTextColorAnim::paint(glm::vec4 color) {
    if (auto* label = text.get()) label->color = color;
}

void VelaSpriteColorAnim::takeOwnTarget() {
    if (!img) img = gameObject().GetComponent<eng::MeshRenderer>();
}

void VelaSpriteColorAnim::paint(glm::vec4 color) {
    if (auto* sprite = img.get()) sprite->setColor(color);
}

namespace {

template <typename T>
void describeBlend(eng::TypeBuilder<T>& t) {
    curveField(t, "animCurve", &T::animCurve);
    t.field("startColor", &T::startColor);
    t.field("endColor", &T::endColor);
    // Set again at each enabling, so it is run-time state and not part of the stored data.
    t.field("startTime", &T::startTime).notStored();
    t.method("OnRefresh", &T::OnRefresh);
}

}  // namespace

void describe(eng::TypeBuilder<VelaColorAnim>& t) {
    t.name("VelaColorAnim");
    t.field("img", &VelaColorAnim::img);
    describeBlend(t);
}

void describe(eng::TypeBuilder<VelaImageColorAnim>& t) {
    // The blend fields come from the base named here, so describeBlend is not called again.
    t.name("VelaImageColorAnim").base<VelaColorAnim>();
    t.field("ignoreTimeScale", &VelaImageColorAnim::ignoreTimeScale);
}

void describe(eng::TypeBuilder<VelaTextColorAnim>& t) {
    t.name("VelaTextColorAnim");
    t.field("text", &VelaTextColorAnim::text);
    describeBlend(t);
    t.field("ignoreTimeScale", &VelaTextColorAnim::ignoreTimeScale);
}

void describe(eng::TypeBuilder<VelaSpriteColorAnim>& t) {
    t.name("VelaSpriteColorAnim");
    t.field("img", &VelaSpriteColorAnim::img);
    // No clock choice is described, as this form keeps the base's game time.
    describeBlend(t);
}

}  // namespace game
