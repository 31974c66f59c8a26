/*
 * Keeps a UI marker over a point of the 3D scene. Track projects the point through the world
 * camera and moves the marker's local position, either through a UI camera or, without one,
 * straight on the overlay canvas. The two trailing components call it in late update; one follows
 * an assigned target, the other finds the target centre itself.
 */
#include "game/shooting/CamScreenMarkers.h"

#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/shooting/TargetCenter.h"

namespace game {

void ScreenMarker::onEnable() {
    myTrans = &transform();
}

// Returns false, with the marker left where it was, when a camera, marker or canvas it needs is
// absent.
bool ScreenMarker::Track(const eng::Transform& tracked) {
    const eng::Camera* world = mainCam ? mainCam.get() : eng::Camera::main();
    const eng::Camera* ui = uiCam.get();
    eng::Transform* marker = myTrans.get();
    if (!world || !marker) return false;
    if (!ui) return placeOnCanvas(*world, tracked.position());
    const glm::vec3 viewport = world->WorldToViewportPoint(tracked.position());
    // Viewport coordinates are shares of the view, so they carry over between two cameras with
    // different lenses and places.
    const glm::vec3 onUi = ui->ViewportToWorldPoint(viewport);
    const eng::Transform* parent = marker->parent();
    glm::vec3 local = parent ? parent->InverseTransformPoint(onUi) : onUi;
    // Drops the depth left by the projection, so the marker stays in its parent's plane.
    local.z = 0;
    marker->setLocalPosition(local);
    return true;
}

// An overlay canvas has no camera: the pivot goes to the canvas point under the screen point.
bool ScreenMarker::placeOnCanvas(const eng::Camera& world, glm::vec3 point) {
    eng::Transform& marker = *myTrans;
    const auto* rect = gameObject().GetComponent<eng::RectTransform>();
    const eng::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return false;
    const float scale = canvas->scaleFactor(eng::device::screen());
    // Dividing by the scale factor turns pixels into canvas units: pixel 600 at a factor of 2 is
    // canvas 300.
    const glm::vec2 wanted = glm::vec2(world.WorldToScreenPoint(point)) / scale;
    const eng::RectGeometry placed = rect->geometry();
    const glm::vec2 pivot(placed.toCanvas * glm::vec4(0, 0, 0, 1));
    // The parent's own units: the placed matrix without the marker's own turn and scale.
    const glm::mat3 own = glm::mat3_cast(marker.localRotation()) *
                          glm::mat3(glm::scale(glm::mat4(1), marker.localScale()));
    // toCanvas is the parent's matrix times the marker's own, so multiplying by the inverse of own
    // leaves the parent's part.
    const glm::mat3 parent = glm::mat3(placed.toCanvas) * glm::inverse(own);
    // Such a matrix has no usable inverse, and going on would give an infinite or NaN position.
    if (!(std::fabs(glm::determinant(parent)) > 1e-12f)) return false;  // scaled to nothing
    // Moves by the difference from the present pivot, turned into the parent's units: 10 canvas
    // units under a parent scaled by 2 make a local step of 5.
    glm::vec3 local = marker.localPosition() + glm::inverse(parent) * glm::vec3(wanted - pivot, 0);
    local.z = 0;
    marker.setLocalPosition(local);
    return true;
}

// After the cameras have moved for the frame.
void TrailBow::onLateUpdate() {
    if (const eng::Transform* tracked = target.get()) Track(*tracked);
}

void TrailTarget::onEnable() {
    // The base sets myTrans, without which Track does nothing.
    ScreenMarker::onEnable();
    target = TargetCenter::GetTargetCenter();
}

void TrailTarget::onLateUpdate() {
    // Also true once the followed target has been destroyed, so the marker picks up its
    // replacement by itself.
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
    // Found anew at run time, so it is not stored, unlike TrailBow's target, which comes from
    // data.
    t.field("target", &TrailTarget::target).notStored();
}

}  // namespace game
