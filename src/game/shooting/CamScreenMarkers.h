#pragma once
// Markers that keep a UI element over a world object: the tracked object's place seen by the
// world camera (the main one when unset), turned into the same viewport place of the UI camera
// and set as the marker's local position in its parent, flat (z = 0). Without a UI camera, a
// marker on an overlay canvas puts its pivot on the canvas point under that screen point.
// TrailBow marks the object it is given; TrailTarget the target centre marker, looked up again
// while there is none.

#include <glm/vec3.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

namespace game {

class ScreenMarker : public eng::Component {
public:
    eng::Ref<eng::Camera> mainCam;
    eng::Ref<eng::Camera> uiCam;
    eng::Ref<eng::Transform> myTrans;

    // Moves the marker over the tracked object; false (and nothing moved) without a world
    // camera, or without a UI camera for a marker that is not on a canvas.
    bool Track(const eng::Transform& tracked);

protected:
    void onEnable() override;

private:
    bool placeOnCanvas(const eng::Camera& world, glm::vec3 point);
};

class TrailBow : public ScreenMarker {
public:
    eng::Ref<eng::Transform> target;

protected:
    void onLateUpdate() override;
};

class TrailTarget : public ScreenMarker {
public:
    eng::Ref<eng::Transform> target;

protected:
    void onEnable() override;
    void onLateUpdate() override;
};

void describe(eng::TypeBuilder<ScreenMarker>& t);
void describe(eng::TypeBuilder<TrailBow>& t);
void describe(eng::TypeBuilder<TrailTarget>& t);

}  // namespace game
