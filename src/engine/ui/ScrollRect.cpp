/*
 * Moves a content rect with the finger and lets it glide afterwards. Drag events shift the content
 * at once and add the shift to movedThisFrame_; onLateUpdate turns that sum into velocity_ while
 * dragging_ is set, and spends velocity_ on the glide once it is not. Disabling the component
 * clears all three, so no glide resumes later.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
// Below this speed (canvas units a second) a glide has ended.
constexpr float kRestSpeed = 1.0f;
}  // namespace

// Pointer deltas are in pixels and anchoredPosition in canvas units: at scale 2, a move of 30
// pixels shifts the content 15 units. A scale of zero or less counts as 1, as callers divide by
// it.
float ScrollRect::pixelsPerUnit() const {
    const RectTransform* rect = content.get();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    const float scale = canvas ? canvas->scaleFactor(device::screen()) : 1.0f;
    return scale > 0 ? scale : 1.0f;
}

void ScrollRect::onBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = {0, 0};
    // Movement from the last drag may not have been measured before it ended, and would count
    // towards this one's speed.
    movedThisFrame_ = {0, 0};
}

void ScrollRect::onDrag(const PointerEventData& e) {
    RectTransform* rect = content.get();
    if (!rect) return;
    const glm::vec2 step = axes(e.delta / pixelsPerUnit());
    rect->anchoredPosition += step;
    movedThisFrame_ += step;
}

void ScrollRect::onEndDrag(const PointerEventData&) {
    dragging_ = false;
    if (!inertia) velocity_ = {0, 0};
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
    movedThisFrame_ = {0, 0};
}

void ScrollRect::onLateUpdate() {
    const float dt = Engine::current().time().unscaledDeltaTime();
    // The speed is a division by dt; on a frame without time the movement stays summed for the
    // next one.
    if (dt <= 0) return;
    if (dragging_) {
        // Smoothed over a few frames, so one uneven frame does not fling the content.
        const glm::vec2 measured = movedThisFrame_ / dt;
        // At 60 frames a second each frame closes a sixth of the gap to the measured speed; from
        // 0.1 seconds up it takes the measured speed whole. Frames without movement pull it
        // towards zero, so a finger that rests before lifting leaves little glide.
        velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10);
        movedThisFrame_ = {0, 0};
        return;
    }
    if (velocity_ == glm::vec2(0, 0)) return;
    RectTransform* rect = content.get();
    if (!rect) {
        velocity_ = {0, 0};
        return;
    }
    // The power makes the slowing independent of frame rate: at 0.135, two steps of half a second
    // keep about 0.367 each, together 0.135. The clamp stops a rate above 1 from speeding the
    // glide up.
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    if (std::abs(velocity_.x) < kRestSpeed) velocity_.x = 0;
    if (std::abs(velocity_.y) < kRestSpeed) velocity_.y = 0;
    // The axes are applied again because one may have been switched off since the speed was set.
    rect->anchoredPosition += axes(velocity_) * dt;
}

void describe(TypeBuilder<ScrollRect>& t) {
    t.name("ScrollRect").base<Component>();
    t.field("content", &ScrollRect::content);
    t.field("horizontal", &ScrollRect::horizontal);
    t.field("vertical", &ScrollRect::vertical);
    t.field("inertia", &ScrollRect::inertia);
    t.field("decelerationRate", &ScrollRect::decelerationRate);
    t.property("velocity", &ScrollRect::velocity, &ScrollRect::setVelocity).notStored();
}

}  // namespace eng
