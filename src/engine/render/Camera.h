#pragma once
// A view of the scene: where the frame is seen from (its object's position and forward axis),
// how (perspective with a vertical field of view, or orthographic with a half height), what
// it clears to, which layers it shows and which part of the screen it fills. Cameras draw in
// order of depth, lowest first.
//
// Coordinates: viewport points run from (0, 0) at the bottom left of the camera's rect to
// (1, 1) at its top right; screen points are pixels from the bottom left of the screen
// (device::screen()); the z of both is the distance in front of the camera along its forward
// axis, in world units.

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace eng {

enum class CameraClearFlags { SolidColor = 0, Depth = 1, Nothing = 2 };

struct Ray {
    glm::vec3 origin{0, 0, 0};
    glm::vec3 direction{0, 0, 1};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public Component {
public:
    // The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    // Every enabled camera of an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // Every setter checks its value and throws std::invalid_argument naming it.
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Vertical, in degrees, above 0 and below 180.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    // Half the view's height in world units, above 0.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size);
    // 0 < near < far.
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float near);
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float far);
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags flags);
    glm::vec4 backgroundColor{0.53f, 0.74f, 0.92f, 1};
    float depth() const { return depth_; }
    void setDepth(float depth);
    // One bit per layer; -1 shows them all.
    int cullingMask = -1;
    bool seesLayer(int layer) const;
    // x, y, width, height as fractions of the screen; width and height above 0.
    glm::vec4 rect() const { return rect_; }
    void setRect(glm::vec4 rect);

    // The rect in pixels (x, y, width, height), at least one pixel each way.
    glm::vec4 pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to the camera's eye space, which looks along -z as GL expects; and eye to clip space.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    // From the near plane through the point (only x and y count), forward.
    Ray ViewportPointToRay(glm::vec3 viewport) const;
    Ray ScreenPointToRay(glm::vec3 screen) const;

private:
    void onEnable() override;
    void onDisable() override;
    // Half the view's extent at one unit in front (perspective) or in all (orthographic).
    glm::vec2 halfExtent() const;

    bool orthographic_ = false;
    float fieldOfView_ = 60;
    float orthographicSize_ = 5;
    float near_ = 0.3f;
    float far_ = 1000;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = 0;
    glm::vec4 rect_{0, 0, 1, 1};
};

void describe(TypeBuilder<Camera>& t);

}  // namespace eng
