#pragma once
// The shot camera's director: which camera animation runs (intro, arrow, player, friend intro,
// friend result, or none), and the field of view the main camera eases towards (normal, the
// zoom scope scaled by the target's distance, the wide shot of a hit). The scene machine calls
// its operations by name.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Camera;
}

namespace game {

class BowMoveControl;
class VelaTab;

class CamControl : public eng::Component {
public:
    static constexpr float kNormalFov = 60;
    static constexpr float kWideFov = 90;
    static constexpr float kZoomFov = 30;
    static constexpr float kEaseRate = 20;  // share of the gap closed per second
    static constexpr float kSnap = 0.1f;    // degrees from the target at which the ease lands

    // The last one created; null once it is gone.
    static CamControl* Instance();

    eng::Ref<eng::Camera> mainCam;  // the scene's main camera when unset
    eng::Ref<BowMoveControl> bmc;  // the scene's bow when unset (it lives in another template)
    eng::Ref<VelaTab> animTab;
    bool isZoomInMode = false;
    float targetFOV = kNormalFov;

    void StartIntroMovie();
    void StartArrowMovie();
    void StartPlayerMovie();
    void StartFriendIntroMovie();
    void StartFriendResultMovie();
    // No animation; the camera back on the bow, which sets up its next shot.
    void EndMovie();

    void ZoominCam();
    void ZoomOut();
    void CamNormal();
    void WideShot();
    // Jumps to fov degrees (above 0, below 180; std::invalid_argument otherwise).
    void ForceFov(float fov);

    // The camera it drives; null when there is none.
    eng::Camera* camera() const;
    // camFOVPerTargetDist at the current target's distance (1 without the data singleton).
    static float DistanceFactor();

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void selectAnimation(int index);
    BowMoveControl* bow();
    void setZoom(bool on);
    void jumpTo(float fov);
};

void describe(eng::TypeBuilder<CamControl>& t);

}  // namespace game
