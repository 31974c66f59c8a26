/*
 * Polls the first finger every frame and turns its phase into the three touch events. touchStart
 * is the gate: an accepted press sets it, moves and ends are passed on only while it is set, and
 * the end clears it, so subscribers get no move or end without a begin.
 */
#include "game/shooting/TouchHandler.h"

#include <glm/vec3.hpp>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HitTest.h"

namespace game {

void TouchHandler::onCreate() {
    instance_ = this;
    TouchEvents::install(this);
}

void TouchHandler::onDestroy() {
    // Both slots are emptied only while they still hold this handler, so a successor that has
    // already installed itself stays in place.
    if (instance_.get() == this) instance_.reset();
    if (TouchEvents::current() == this) TouchEvents::install(nullptr);
}

eng::Camera* TouchHandler::camera() {
    // The search repeats on each call while the camera is unset, so one that appears later is
    // still found; only the warning is limited to once.
    if (!camUI)
        if (eng::GameObject* tagged = eng::GameObject::FindWithTag(kCamUITag))
            camUI = tagged->GetComponent<eng::Camera>();
    if (!camUI && !warnedNoCamera_) {
        warnedNoCamera_ = true;
        eng::log::warning("TouchHandler: no camera tagged \"" + std::string(kCamUITag) +
                          "\"; touches are ignored");
    }
    return camUI.get();
}

glm::vec2 TouchHandler::ToWorld(glm::vec2 screenPoint) {
    eng::Camera* cam = camera();
    if (!cam) return {0, 0};
    const glm::vec3 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    return {world.x, world.y};
}

void TouchHandler::onUpdate() {
    const eng::Input& input = eng::Engine::current().input();
    if (input.touchCount() == 0) {
        if (touchStart) {
            touchStart = false;
            OnTouchEnd.doAction({0, 0});
        }
        return;
    }
    const eng::Touch& finger = input.GetTouch(0);
    switch (finger.phase) {
        case eng::TouchPhase::Began:
            // The UI is tested only at the press. A drag begun on the field goes on when it
            // crosses a button, while a refused press leaves touchStart false and its later phases
            // are dropped.
            if (eng::raycastGraphic(finger.position) || !camera()) return;
            touchStart = true;
            OnTouchBegin.doAction(ToWorld(finger.position));
            return;
        case eng::TouchPhase::Moved:
            if (touchStart) OnTouchMove.doAction(ToWorld(finger.position));
            return;
        case eng::TouchPhase::Ended:
            if (!touchStart) return;
            touchStart = false;
            OnTouchEnd.doAction(ToWorld(finger.position));
            return;
        case eng::TouchPhase::Stationary:
        case eng::TouchPhase::Canceled:
            return;
    }
}

void describe(eng::TypeBuilder<TouchHandler>& t) {
    t.name("TouchHandler");
    t.field("camUI", &TouchHandler::camUI);
    t.field("touchStart", &TouchHandler::touchStart).notStored();
}

}  // namespace game
