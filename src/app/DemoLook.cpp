/*
 * Adds up the moves of finger 0 as a pitch and yaw offset and sets the camera to its starting
 * angles plus that offset, with roll held at 0.
 */
#include "DemoLook.h"

#include <glm/common.hpp>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace app {

namespace {
constexpr float kDegreesPerPixel = 0.04f;
const glm::vec2 kLimit(6, 12);  // pitch, yaw
}  // namespace

void DemoLook::onStart() {
    const glm::vec3 e = transform().localEulerAngles();
    base_ = {e.x, e.y};
}

void DemoLook::onUpdate() {
    eng::Engine& engine = eng::Engine::current();
    if (engine.input().backKeyPressed()) {
        engine.raiseQuitRequest();
        return;
    }
    for (const eng::Touch& t : engine.input().touches()) {
        if (t.fingerId != 0 || t.phase != eng::TouchPhase::Moved) continue;
        look_ += glm::vec2(-t.deltaPosition.y, t.deltaPosition.x) * kDegreesPerPixel;
        // Clamping the stored sum, not just the angle shown, lets a drag back take effect at once
        // after one that went past the limit.
        look_ = glm::clamp(look_, -kLimit, kLimit);
        transform().setLocalEulerAngles({base_.x + look_.x, base_.y + look_.y, 0});
    }
}

}  // namespace app
