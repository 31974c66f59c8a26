/*
 * Turns a camera's transform and lens settings into matrices and maps points between world,
 * viewport and screen. The setters here check before they store, so a refused value throws and the
 * old one stays. The mappings rest on two helpers: halfExtent for the size of the view and
 * pixelRect for the camera's part of the screen. World and screen are joined through viewport
 * space, where 0 to 1 spans the view. Enabled cameras sit in a shared list that main() searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>

#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {
// Throws on NaN and infinity, and returns the value so that a setter can check it inside its own
// comparison.
float finite(float v, const char* what) {
    if (!std::isfinite(v))
        throw std::invalid_argument(std::string("camera ") + what + " must be a finite number");
    return v;
}
}  // namespace

// The first enabled camera in list order with the tag wins. The search runs on each call, and the
// result is null when no enabled camera has the tag.
Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return EnabledList<Camera>::all();
}

// The list holds plain pointers, so onDisable has to take this one out again.
void Camera::onEnable() {
    EnabledList<Camera>::add(this);
}

void Camera::onDisable() {
    EnabledList<Camera>::remove(this);
}

void Camera::setFieldOfView(float degrees) {
    // At 0 the view would have no extent to divide by, and at 180 the tangent of the half angle
    // has no finite value.
    if (!(finite(degrees, "field of view") > 0 && degrees < 180))
        throw std::invalid_argument("camera field of view must be above 0 and below 180 degrees, got " +
                                    std::to_string(degrees));
    fieldOfView_ = degrees;
}

void Camera::setOrthographicSize(float size) {
    if (!(finite(size, "orthographic size") > 0))
        throw std::invalid_argument("camera orthographic size must be above 0, got " + std::to_string(size));
    orthographicSize_ = size;
}

void Camera::setNearClipPlane(float near) {
    // Checked against the current far plane, so the order of calls matters: with far at 100,
    // moving the range to 200 to 500 needs far set first.
    if (!(finite(near, "near clip plane") > 0 && near < far_))
        throw std::invalid_argument("camera near clip plane must be above 0 and below the far one (" +
                                    std::to_string(far_) + "), got " + std::to_string(near));
    near_ = near;
}

void Camera::setFarClipPlane(float far) {
    // Together with the near check this keeps 0 < near < far.
    if (!(finite(far, "far clip plane") > near_))
        throw std::invalid_argument("camera far clip plane must be beyond the near one (" +
                                    std::to_string(near_) + "), got " + std::to_string(far));
    far_ = far;
}

void Camera::setClearFlags(CameraClearFlags flags) {
    const int f = static_cast<int>(flags);
    // An enum read from a Value is a plain cast from int, so a number outside the enum can arrive
    // here.
    if (f < 0 || f > 2)
        throw std::invalid_argument(
            "camera clear flags must be 0 (solid colour), 1 (depth) or 2 (nothing), got " +
            std::to_string(f));
    clearFlags_ = flags;
}

void Camera::setDepth(float depth) {
    depth_ = finite(depth, "depth");
}

// A mask of 5 (binary 101) sees layers 0 and 2. The range check comes first because shifting a
// 32-bit number by a negative count or by 32 and more is undefined.
bool Camera::seesLayer(int layer) const {
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(cullingMask) >> layer) & 1u;
}

void Camera::setRect(glm::vec4 rect) {
    for (int i = 0; i < 4; ++i)
        finite(rect[i], "rect");
    if (!(rect.z > 0 && rect.w > 0))
        throw std::invalid_argument("camera rect must have a width and height above 0");
    rect_ = rect;
}

// Scales the rect's fractions by the screen size: (0.5, 0, 0.5, 1) on 1920 by 1080 gives (960, 0,
// 960, 1080). Width and height stay at least one pixel, so aspect() and ScreenToViewportPoint
// never divide by zero.
glm::vec4 Camera::pixelRect() const {
    const auto screen = device::screen();
    const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
    return {rect_.x * size.x, rect_.y * size.y, std::max(1.0f, rect_.z * size.x),
            std::max(1.0f, rect_.w * size.y)};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().z));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().w));
}

float Camera::aspect() const {
    const glm::vec4 r = pixelRect();
    return r.z / r.w;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // The scene's z points forward; the eye space of GL looks down -z, hence the flip.
    const glm::mat4 flip = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
    // For a unit quaternion the conjugate is the inverse. The product below applies right to left:
    // move the camera to the origin, undo its rotation, then flip z, so a point 5 ahead ends at z
    // = -5.
    const glm::mat4 unrotate = glm::mat4_cast(glm::conjugate(transform().rotation()));
    return flip * unrotate * glm::translate(glm::mat4(1), -transform().position());
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic_) {
        const glm::vec2 h = halfExtent();
        return glm::ortho(-h.x, h.x, -h.y, h.y, near_, far_);
    }
    return glm::perspective(glm::radians(fieldOfView_), aspect(), near_, far_);
}

// Half the width and height of the view: at distance 1 for perspective, at every distance for
// orthographic. A 90 degree field of view gives a height of tan(45°) = 1, and the width follows
// from the aspect.
glm::vec2 Camera::halfExtent() const {
    const float h = orthographic_ ? orthographicSize_ : std::tan(glm::radians(fieldOfView_) * 0.5f);
    return {h * aspect(), h};
}

// The returned z is the distance along the camera's forward axis, not a depth-buffer value. With a
// 90 degree view and aspect 1, local (1, 0, 2) gives x = 0.5 + 0.5 * 1 / 2 = 0.75. Behind a
// perspective camera z is negative and x and y come out mirrored, so check z before using them.
glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const glm::vec2 h = halfExtent();
    // Perspective divides by the distance in front; a point in the camera's plane has none.
    const float scale = orthographic_ ? 1.0f : (local.z != 0 ? local.z : 1e-30f);
    return {0.5f + 0.5f * local.x / (scale * h.x), 0.5f + 0.5f * local.y / (scale * h.y), local.z};
}

// Undoes WorldToViewportPoint, with z as the distance in front: (0.75, 0.5, 2) in the same view
// goes back to local (1, 0, 2). In perspective a z of 0 gives the camera's own position, whatever
// x and y are.
glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const glm::vec2 h = halfExtent();
    const float scale = orthographic_ ? 1.0f : viewport.z;
    const glm::vec3 local((viewport.x * 2 - 1) * h.x * scale, (viewport.y * 2 - 1) * h.y * scale, viewport.z);
    return transform().position() + transform().rotation() * local;
}

// Only x and y are rescaled; z passes through as a distance, so the world mappings can be chained.
glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    const glm::vec4 r = pixelRect();
    return {(screen.x - r.x) / r.z, (screen.y - r.y) / r.w, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    const glm::vec4 r = pixelRect();
    return {r.x + viewport.x * r.z, r.y + viewport.y * r.w, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// The ray starts on the near plane, not at the camera. Perspective takes its direction from the
// camera to that point, which needs near above 0: at 0 both points would coincide and normalize
// would have no direction.
Ray Camera::ViewportPointToRay(glm::vec3 viewport) const {
    Ray ray;
    ray.origin = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    ray.direction =
        orthographic_ ? transform().forward() : glm::normalize(ray.origin - transform().position());
    return ray;
}

Ray Camera::ScreenPointToRay(glm::vec3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// Properties name the setters, so values set through them meet the same checks as in code. The
// background colour and culling mask are plain fields without a check.
void describe(TypeBuilder<Camera>& t) {
    t.name("Camera").base<Component>();
    t.property("orthographic", &Camera::orthographic, &Camera::setOrthographic);
    t.property("fieldOfView", &Camera::fieldOfView, &Camera::setFieldOfView);
    t.property("orthographicSize", &Camera::orthographicSize, &Camera::setOrthographicSize);
    // Far before near: a scene that moves both out beyond the defaults sets far first.
    t.property("farClipPlane", &Camera::farClipPlane, &Camera::setFarClipPlane);
    t.property("nearClipPlane", &Camera::nearClipPlane, &Camera::setNearClipPlane);
    t.property("clearFlags", &Camera::clearFlags, &Camera::setClearFlags);
    t.field("backgroundColor", &Camera::backgroundColor);
    t.property("depth", &Camera::depth, &Camera::setDepth);
    t.field("cullingMask", &Camera::cullingMask);
    t.property("rect", &Camera::rect, &Camera::setRect);
}

}  // namespace eng
