#include "game/ui/VelaColorAnims.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/scene/GameObject.h"
#include "game/ui/EffectClock.h"
#include "game/ui/EffectCurve.h"

namespace game {

glm::vec4 blendColor(glm::vec4 from, glm::vec4 to, float curveValue) {
    return glm::mix(from, to, std::clamp(curveValue, 0.0f, 1.0f));
}

void VelaColorAnim::onEnable() {
    startTime = effectNow(realTime());
    if (!img) img = gameObject().GetComponent<eng::UIImage>();
}

void VelaColorAnim::onUpdate() { apply(effectNow(realTime()) - startTime); }

void VelaColorAnim::OnRefresh() {
    startTime = effectNow(realTime());
    apply(0);
}

void VelaColorAnim::apply(float t) {
    if (auto* image = img.get()) image->color = blendColor(startColor, endColor, animCurve.evaluate(t));
}

void VelaTextColorAnim::onEnable() {
    startTime = effectNow(ignoreTimeScale);
    if (!text) text = gameObject().GetComponent<eng::Text>();
}

void VelaTextColorAnim::onUpdate() { apply(effectNow(ignoreTimeScale) - startTime); }

void VelaTextColorAnim::OnRefresh() {
    startTime = effectNow(ignoreTimeScale);
    apply(0);
}

void VelaTextColorAnim::apply(float t) {
    if (auto* label = text.get()) label->color = blendColor(startColor, endColor, animCurve.evaluate(t));
}

void describe(eng::TypeBuilder<VelaColorAnim>& t) {
    t.name("VelaColorAnim");
    t.field("img", &VelaColorAnim::img);
    curveField(t, "animCurve", &VelaColorAnim::animCurve);
    t.field("startColor", &VelaColorAnim::startColor);
    t.field("endColor", &VelaColorAnim::endColor);
    t.field("startTime", &VelaColorAnim::startTime).notStored();
    t.method("OnRefresh", &VelaColorAnim::OnRefresh);
}

void describe(eng::TypeBuilder<VelaImageColorAnim>& t) {
    t.name("VelaImageColorAnim").base<VelaColorAnim>();
    t.field("ignoreTimeScale", &VelaImageColorAnim::ignoreTimeScale);
}

void describe(eng::TypeBuilder<VelaTextColorAnim>& t) {
    t.name("VelaTextColorAnim");
    t.field("text", &VelaTextColorAnim::text);
    curveField(t, "animCurve", &VelaTextColorAnim::animCurve);
    t.field("startColor", &VelaTextColorAnim::startColor);
    t.field("endColor", &VelaTextColorAnim::endColor);
    t.field("ignoreTimeScale", &VelaTextColorAnim::ignoreTimeScale);
    t.field("startTime", &VelaTextColorAnim::startTime).notStored();
    t.method("OnRefresh", &VelaTextColorAnim::OnRefresh);
}

}  // namespace game
