#include "game/shooting/CamScreenMarkers.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/shooting/TargetCenter.h"

namespace game {

void ScreenMarker::onEnable() {
    myTrans = &transform();
}

bool ScreenMarker::Track(const eng::Transform& tracked) {
    const eng::Camera* world = mainCam ? mainCam.get() : eng::Camera::main();
    const eng::Camera* ui = uiCam.get();
    eng::Transform* marker = myTrans.get();
    if (!world || !ui || !marker) return false;
    const glm::vec3 viewport = world->WorldToViewportPoint(tracked.position());
    const glm::vec3 onUi = ui->ViewportToWorldPoint(viewport);
    const eng::Transform* parent = marker->parent();
    glm::vec3 local = parent ? parent->InverseTransformPoint(onUi) : onUi;
    local.z = 0;
    marker->setLocalPosition(local);
    return true;
}

// After the cameras have moved for the frame.
void TrailBow::onLateUpdate() {
    if (const eng::Transform* tracked = target.get()) Track(*tracked);
}

void TrailTarget::onEnable() {
    ScreenMarker::onEnable();
    target = TargetCenter::GetTargetCenter();
}

void TrailTarget::onLateUpdate() {
    if (!target) {
        // A target placed after the marker woke; this frame it stays where it is.
        target = TargetCenter::GetTargetCenter();
        return;
    }
    Track(*target);
}

void describe(eng::TypeBuilder<ScreenMarker>& t) {
    t.name("ScreenMarker");
    t.field("mainCam", &ScreenMarker::mainCam);
    t.field("uiCam", &ScreenMarker::uiCam);
    t.field("myTrans", &ScreenMarker::myTrans).notStored();
}

void describe(eng::TypeBuilder<TrailBow>& t) {
    t.name("TrailBow").base<ScreenMarker>();
    t.field("target", &TrailBow::target);
}

void describe(eng::TypeBuilder<TrailTarget>& t) {
    t.name("TrailTarget").base<ScreenMarker>();
    t.field("target", &TrailTarget::target).notStored();
}

}  // namespace game
