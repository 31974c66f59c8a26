#pragma once
// The in-match touch input: the first finger on the screen as the three aim touches (begin,
// move, end) in the UI camera's world plane, for the bow and the HUD. A press that starts on a
// UI element is left to the UI and never becomes a touch. When the finger goes without an
// "ended" phase (a cancelled touch), the end comes with (0, 0) once no finger is left.
// The desktop's mouse reaches the engine as a finger, so it takes the same road.

#include <glm/vec2.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/shooting/TouchEvents.h"

namespace eng {
class Camera;
}

namespace game {

inline constexpr const char* kCamUITag = "CamUI";

class TouchHandler : public eng::Component, public TouchEvents {
public:
    // The scene's handler, installed as the aim's TouchEvents while it lives.
    static TouchHandler* Instance() { return instance_.get(); }

    bool touchStart = false;
    // The UI camera; the object tagged "CamUI" unless set.
    eng::Ref<eng::Camera> camUI;

    // A screen point (pixels from the bottom left) in the UI camera's plane.
    glm::vec2 ToWorld(glm::vec2 screenPoint);

protected:
    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    eng::Camera* camera();

    static inline eng::Ref<TouchHandler> instance_;
    bool warnedNoCamera_ = false;
};

void describe(eng::TypeBuilder<TouchHandler>& t);

}  // namespace game
