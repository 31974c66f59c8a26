/*
 * Moves a displayed gauge value towards a target a little each frame. In both classes Val sets the
 * target and onUpdate does the easing through eased(), while FillAmount writes the shown value
 * directly. isStarted decides whether a new target is shown at once or eased with the effect
 * replayed, and onDisable clears it. The two differ in where the shown value lives: one reads it
 * back from the image's fill, the other keeps it in currentVal and writes it out as scale.
 */
#include "game/ui/VelaGaugeLerpAnim.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIImage.h"

namespace game {

namespace {

// Easing by a share of the gap would creep towards the target without a clear end, so a gap below
// this is closed in one go.
constexpr float kSnapGap = 0.01f;

// Called before anything is stored: a NaN that reached the shown value would survive every later
// easing step, since each one builds on the last.
void checkFinite(float value, const char* what) {
    if (!std::isfinite(value))
        throw std::invalid_argument(std::string(what) + ": a gauge value must be finite, got " +
                                    std::to_string(value));
}

// One frame's easing of shown towards target.
float eased(float shown, float target, float speed) {
    if (std::abs(target - shown) < kSnapGap) return target;
    // With a frame time of 0.02 and speed 0.5 the share is 0.01, so 0.2 moving to 0.8 becomes
    // 0.206. The clamp stops a long frame from overshooting the target and a negative speed from
    // moving away from it.
    const float t = std::clamp(eng::Engine::current().time().smoothDeltaTime() * speed, 0.0f, 1.0f);
    return shown + (target - shown) * t;
}

// Switching off first makes an effect that is already active go through its enable again.
void replay(eng::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    obj->SetActive(true);
}

void hide(eng::GameObject* obj) {
    if (obj) obj->SetActive(false);
}

}  // namespace

// ---- VelaGaugeLerpAnim

eng::UIImage* VelaGaugeLerpAnim::image() const {
    if (auto* i = gaugeImage.get()) return i;
    return GetComponent<eng::UIImage>();
}

// The first value since creation or the last disable goes straight to the image. Later ones leave
// the shown fill to onUpdate and replay the effect, even when the value is the same as before.
void VelaGaugeLerpAnim::Val(float value) {
    checkFinite(value, "VelaGaugeLerpAnim");
    val = value;
    if (!isStarted) {
        isStarted = true;
        FillAmount(value);
    } else {
        replay(effectObject.get());
    }
}

float VelaGaugeLerpAnim::FillAmount() const {
    auto* i = image();
    return i ? i->fillAmount : 0.0f;
}

// Leaves val alone, so the following updates ease from this fill back towards val.
void VelaGaugeLerpAnim::FillAmount(float value) {
    checkFinite(value, "VelaGaugeLerpAnim");
    if (auto* i = image()) i->fillAmount = value;
}

// Keeps the effect hidden until a second value arrives to replay it.
void VelaGaugeLerpAnim::onEnable() {
    hide(effectObject.get());
}

void VelaGaugeLerpAnim::onDisable() {
    isStarted = false;
}

void VelaGaugeLerpAnim::onUpdate() {
    if (auto* i = image()) i->fillAmount = eased(i->fillAmount, val, speed);
}

// ---- VelaGaugeLerpScaleAnim

eng::UIImage* VelaGaugeLerpScaleAnim::image() const {
    if (auto* i = gaugeImage.get()) return i;
    return GetComponent<eng::UIImage>();
}

// Axes that are not chosen are set to 1, replacing any scale they had: with only x on and
// currentVal 0.4 the scale is (0.4, 1, 1).
void VelaGaugeLerpScaleAnim::apply() {
    auto* i = image();
    if (!i) return;
    i->transform().setLocalScale({x ? currentVal : 1.0f, y ? currentVal : 1.0f, z ? currentVal : 1.0f});
}

void VelaGaugeLerpScaleAnim::Val(float value) {
    checkFinite(value, "VelaGaugeLerpScaleAnim");
    val = value;
    if (!isStarted) {
        isStarted = true;
        FillAmount(value);
    } else {
        replay(effectObject.get());
    }
}

// currentVal is kept even when there is no image to scale. As val is unchanged, onUpdate will ease
// back towards it.
void VelaGaugeLerpScaleAnim::FillAmount(float value) {
    checkFinite(value, "VelaGaugeLerpScaleAnim");
    currentVal = value;
    apply();
}

void VelaGaugeLerpScaleAnim::onEnable() {
    hide(effectObject.get());
}

void VelaGaugeLerpScaleAnim::onDisable() {
    isStarted = false;
}

void VelaGaugeLerpScaleAnim::onUpdate() {
    // Exact comparison works here because eased() returns the target itself once the gap is small;
    // after that the scale is no longer rewritten.
    if (currentVal == val) return;
    currentVal = eased(currentVal, val, speed);
    apply();
}

// ---- Registry

void describe(eng::TypeBuilder<VelaGaugeLerpAnim>& t) {
    using G = VelaGaugeLerpAnim;
    t.name("VelaGaugeLerpAnim");
    t.field("val", &G::val);
    t.field("speed", &G::speed);
    t.field("effectObject", &G::effectObject);
    t.field("gaugeImage", &G::gaugeImage);
    t.field("isStarted", &G::isStarted).notStored();
    // The lambdas choose between the getter and setter, which share one name. The target is
    // already saved through the val field, so the property is not stored.
    t.property(
         "Val", [](const G& g) { return g.Val(); }, [](G& g, float v) { g.Val(v); })
        .notStored();
    t.property(
         "FillAmount", [](const G& g) { return g.FillAmount(); }, [](G& g, float v) { g.FillAmount(v); })
        .notStored();
}

void describe(eng::TypeBuilder<VelaGaugeLerpScaleAnim>& t) {
    using G = VelaGaugeLerpScaleAnim;
    t.name("VelaGaugeLerpScaleAnim");
    t.field("val", &G::val);
    t.field("speed", &G::speed);
    t.field("effectObject", &G::effectObject);
    t.field("x", &G::x);
    t.field("y", &G::y);
    t.field("z", &G::z);
    t.field("gaugeImage", &G::gaugeImage);
    t.field("currentVal", &G::currentVal).notStored();
    t.field("isStarted", &G::isStarted).notStored();
    t.property(
         "Val", [](const G& g) { return g.Val(); }, [](G& g, float v) { g.Val(v); })
        .notStored();
    t.property(
         "FillAmount", [](const G& g) { return g.FillAmount(); }, [](G& g, float v) { g.FillAmount(v); })
        .notStored();
}

}  // namespace game
