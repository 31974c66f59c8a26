#pragma once
// The target view: the main camera put in front of the target's centre marker, looking straight
// down the lane, with a field of view that frames the face (wider while the enlarger makes it
// bigger). The view borrows the camera's field of view and gives it back when switched off, so
// the next aim is not taken through the view's lens.

#include <glm/vec3.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/core/VelaGameMode.h"
#include "game/shooting/CamRigParts.h"

namespace eng {
class Camera;
}

namespace game {

class ObjToTarget : public eng::Component {
public:
    static constexpr float kSeasonFov = 25;    // single, duel and hunting
    static constexpr float kEnlargedFov = 45;  // the same modes while the enlarger runs
    static constexpr float kOpenFov = 30;      // friend and elite games

    // Where the camera stands from the centre marker.
    glm::vec3 offset{0, 0, -5};

    // The view's field of view in `mode`, with or without the enlarger running.
    static float ViewFov(VelaGameMode mode, bool enlargerRunning);

    // Takes the current main camera again (and, while the view is on, puts that one on it).
    void Refresh();
    // The camera it moves; null when there is none.
    eng::Camera* camera() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void Show();
    void setFov(float fov);

    eng::Ref<eng::Camera> camera_;
    LensLoan lens_;
};

void describe(eng::TypeBuilder<ObjToTarget>& t);

}  // namespace game
