#pragma once
// The first-person bow: a drag turns the aim (a rotation of this object, under which the aiming
// camera and the aim point sit), the bow sways while a finger is down, the finger held near an
// edge pans the whole view, and lifting it fires an arrow along the line from the camera to
// the aim point, or cancels the shot when it is lifted in the cancel zone at the bottom.
// Touches come from the installed TouchEvents and count only while the shot-cycle machine is
// in "aim" or "aim-bonus". Every angle is scaled by the target distance's factor. The drag's
// gain is in degrees per inch of finger travel: the touches' units are turned into pixels by
// the HUD canvas's width, measured once the scene is up and again whenever the screen changes
// size or density.

#include <string>

#include <glm/vec2.hpp>

#include "engine/base/Curve.h"
#include "engine/platform/Device.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/shooting/MatchLink.h"
#include "game/shooting/TouchEvents.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class BowMoveControl : public eng::Component {
public:
    static constexpr float kCancelBelow = -3.5f;  // touch y of the cancel zone
    static constexpr float kPanLimit = 15;        // degrees the view turns either way
    static constexpr const char* kUICanvasTag = "UICanvas";

    std::string arrowTemplate;  // data-folder path of the arrow a release makes
    float speed = 1;
    eng::Ref<eng::Transform> rootCamObj;
    eng::Ref<eng::Transform> camObj;
    eng::Ref<eng::Transform> pointObj;
    glm::vec2 maxAngle{10, 6};
    eng::Curve shakeCurve;
    // The shot camera's zoom, which it sets while the scope is up.
    bool isZoomInMode = false;

    float sensitive = 35;
    float dpi = 96;
    glm::vec2 currentRot{0, 0};
    glm::vec2 objectPos{0, 0};
    glm::vec2 deltaLerp{0, 0};
    glm::vec2 oldPos{0, 0};
    float rootCamDelta = 0;
    eng::Ref<eng::GameObject> fireCancelObj;
    bool bowIsMove = false;
    int shakeDecrease = 0;
    float moveStartTime = 0;
    float roundShakeOpt = 1;
    float shakePerDist = 1;
    float widthRatio = 0.1f;
    float touchPosFullWidth = 6;
    float scrollActivePos = 1;
    bool isFireCancel = false;
    glm::vec2 randStart{0, 0};

    // The drag sensitivity of the player's setting (0 to 1): 17.5, 35 at the middle, 70.
    static float SensitivityFor(float setting);

    void Init();
    void UpdateOpt();
    void OnTouchStart(glm::vec2 pos);
    void OnTounchMove(glm::vec2 pos);
    void OnTounchEnd(glm::vec2 pos);
    void Fire();
    // The UI canvas measured: its width in UI units and the screen's in pixels.
    void SetCanvasWidth(float canvasWidth, float screenPixels);
    // Waits for the frame's end, so the scene's HUD is up, then measures the canvas tagged
    // "UICanvas" in the touches' plane; without one the last measurement stays.
    eng::Routine InitResolutionData();
    // The arrow the last release made; null before one.
    eng::GameObject* LastArrow() const { return lastArrow_.get(); }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    bool aiming() const;
    void showCancel(bool on);
    void pan(glm::vec2 pos);
    void turnView(float dt);
    // Measures the canvas anew at the frame's end, for the screen of the moment.
    void startMeasuring();

    MatchEventLink equip_;
    TouchLink touches_;
    eng::Ref<eng::GameObject> lastArrow_;
    eng::device::ScreenInfo measuredFor_{0, 0, 0};  // the screen the measurement was started for
};

void describe(eng::TypeBuilder<BowMoveControl>& t);

}  // namespace game
