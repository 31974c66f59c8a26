/*
 * Turns touch input into the bow's rotation and, on release, into an arrow. Touch handlers only
 * move a goal, objectPos. onUpdate eases currentRot towards it each frame, adds sway and writes
 * the local rotation, and Fire reads the resulting pose. bowIsMove gates that loop: Init and
 * OnTouchStart raise it, a released shot and onDisable lower it. Init has to run before each shot,
 * because it picks the start pose and the distance factor shakePerDist that scales limits, drag,
 * pan and sway.
 */
#include "game/shooting/BowMoveControl.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/base/Rng.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/content/SeasonOriginalData.h"
#include "game/core/GameClock.h"
#include "game/core/VelaConst.h"
#include "game/match/MatchSeams.h"
#include "game/profile/SettingData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/core/CurveKeys.h"
#include "game/shooting/FieldNames.h"
#include "game/shooting/TargetCenter.h"
#include "game/shooting/TargetProvider.h"
#include "game/shooting/TouchEvents.h"
#include "game/shooting/TouchHandler.h"

namespace game {

namespace {

constexpr float kSmoothing = 0.2f;
constexpr float kArrowAhead = 0.5f;
// Used when the screen reports no density, because the drag formula divides by dpi.
constexpr float kFallbackDpi = 96;

// The shortest way from a towards b, a share t of it.
float lerpAngle(float a, float b, float t) {
    // fmod keeps the sign of b - a, so the gap is first lifted into 0..360 and then folded to at
    // most half a turn. From 350 to 10 the gap is -340, then 20, so t = 0.5 gives 360: the result
    // is not wrapped back.
    float delta = std::fmod(b - a, 360.0f);
    if (delta < 0) delta += 360;
    if (delta > 180) delta -= 360;
    return a + delta * std::clamp(t, 0.0f, 1.0f);
}

// The range runs from low up through 0 to high, hence the "or": for 345 and 16, yaws 350 and 5
// pass and 180 fails.
bool within(float yaw, float low, float high) {
    return yaw >= low || yaw <= high;
}

}  // namespace

// Two straight pieces that meet at the base speed. With a base of 35, a setting of 0.25 gives
// 26.25 and 0.75 gives 52.5. The setting is not clamped here, so values outside 0 to 1 extend the
// lines.
float BowMoveControl::SensitivityFor(float s) {
    const float base = VelaConst::bowDefaultMoveSpeed;
    if (s < 0.5f) return base / 2 + (base - base / 2) * 2 * s;
    return base + (2 * base - base) * 2 * (s - 0.5f);
}

void BowMoveControl::onCreate() {
    const float screenDpi = eng::device::screen().dpi;
    dpi = screenDpi > 0 ? screenDpi : kFallbackDpi;
}

void BowMoveControl::onEnable() {
    touches_.Link({this, &BowMoveControl::OnTouchStart}, {this, &BowMoveControl::OnTounchMove},
                  {this, &BowMoveControl::OnTounchEnd});
    if (!HasMatchData()) return;
    startMeasuring();
    roundShakeOpt = 1;
    equip_.Link(&GameData::OnItemEquipChange, {this, &BowMoveControl::UpdateOpt});
    // The link reports later equipment changes only, so the present amount is read once by hand.
    UpdateOpt();
    isFireCancel = false;
    if (SceneObjectProvider* named = SceneObjectProvider::Instance())
        fireCancelObj = named->GetObject("fireCancel");
    const SettingData* settings = SettingData::Instance();
    sensitive = SensitivityFor(settings ? settings->sensitive : 0.5f);
    // Comes after the fireCancel lookup, because Init hides that indicator through fireCancelObj.
    Init();
}

void BowMoveControl::onDisable() {
    touches_.Unlink();
    bowIsMove = false;
    equip_.Unlink();
}

// The screen is recorded before the measurement runs, so onUpdate sees a change once and does not
// restart this every frame. Stopping the pending routine keeps an older measurement from finishing
// alongside the new one.
void BowMoveControl::startMeasuring() {
    measuredFor_ = eng::device::screen();
    if (measuredFor_.dpi > 0) dpi = measuredFor_.dpi;
    StopAllCoroutines();
    StartCoroutine(InitResolutionData());
}

void BowMoveControl::SetCanvasWidth(float canvasWidth, float screenPixels) {
    // Written as a negation so that NaN is refused too; the previous measurement then stays and
    // nothing is divided by zero.
    if (!(canvasWidth > 0)) return;
    touchPosFullWidth = canvasWidth;
    // Pixels per touch unit: a canvas 12 units wide on a 1920 pixel screen gives 160. Panning then
    // starts 2 units from the middle; on a canvas of 5 units or less it starts at the full canvas
    // width.
    widthRatio = screenPixels / canvasWidth;
    scrollActivePos = canvasWidth > 5 ? 2 : canvasWidth;
}

eng::Routine BowMoveControl::InitResolutionData() {
    co_await eng::WaitForEndOfFrame{};
    const eng::GameObject* tagged = eng::GameObject::FindWithTag(kUICanvasTag);
    const eng::Canvas* canvas = tagged ? tagged->GetComponent<eng::Canvas>() : nullptr;
    TouchHandler* touches = TouchHandler::Instance();
    if (!canvas || !touches) {
        eng::log::warning(std::string("BowMoveControl: no canvas tagged \"") + kUICanvasTag +
                          "\" or no touch handler; the aim keeps its last canvas measurement");
        co_return;
    }
    // The overlay canvas covers the screen, so one canvas unit spans scaleFactor pixels of the
    // touches' plane: that is the scale the canvas has in the UI camera's world.
    const eng::device::ScreenInfo screen = eng::device::screen();
    // Taking the difference of two points one pixel apart cancels any offset of the plane's origin
    // and leaves just the scale.
    const float planePerPixel = touches->ToWorld({1, 0}).x - touches->ToWorld({0, 0}).x;
    const float scale = planePerPixel * canvas->scaleFactor(screen);
    SetCanvasWidth(scale * canvas->rootGeometry(screen).size.x, static_cast<float>(screen.width));
}

void BowMoveControl::UpdateOpt() {
    shakeDecrease = MatchData().GetFinalOptionAmt(ItemOptionType::ShakeDecrease);
}

// Resets the view and the aim for a new shot. It needs match data, and calling it again draws a
// new random start.
void BowMoveControl::Init() {
    GameData& g = MatchData();
    rootCamDelta = 0;
    if (eng::Transform* root = rootCamObj.get()) root->setLocalRotation(glm::quat(1, 0, 0, 0));
    bowIsMove = true;
    isFireCancel = false;
    showCancel(false);
    const float distance = TargetProvider::Instance() ? TargetProvider::Instance()->GetTargetDist() : 30;
    const DataClass* data = DataClass::Instance();
    shakePerDist = data ? data->appData.camFOVPerTargetDist.evaluate(distance) : 1;
    const float k = shakePerDist;
    const float b = (k - 1) * 1.5f;
    eng::Rng& rng = eng::Rng::shared();
    // The start lies off centre and, for k of 1 or more, never above it. With k = 1, x falls
    // within -3..3 and y within -2..0; with k = 2, b is 1.5, so x falls within -6..6 and y within
    // -5.5..-1.5.
    randStart = {rng.range(-3 * k, 3 * k), rng.range(-2 * k - b, -b)};
    // Goal and current aim start equal, so the bow rests at the random start until a drag moves
    // the goal.
    currentRot = objectPos = randStart;
    roundShakeOpt = 1;
    if (g.gameMode == VelaGameMode::single)
        if (const SingleSeasonData* season = g.currentSingleSeason())
            if (const auto* content = season->GetOriginal())
                roundShakeOpt = content->shakeCurve.evaluate(static_cast<float>(g.currentRoundNum()));
    // Aim y counts upwards while pitch about x counts downwards, hence the minus here and in
    // onUpdate.
    transform().setLocalEulerAngles({-randStart.y, randStart.x, 0});
}

bool BowMoveControl::aiming() const {
    const eng::StateMachine* machine = eng::StateMachineComponent::find(kStoryboard);
    if (!machine) return false;
    const std::string& state = machine->activeStateName();
    return state == "aim" || state == "aim-bonus";
}

void BowMoveControl::showCancel(bool on) {
    if (eng::GameObject* indicator = fireCancelObj.get()) indicator->SetActive(on);
}

// Starts a drag from where the bow points now: setting the goal to currentRot drops what was left
// of the previous ease. The new start time makes the sway build up from zero again.
void BowMoveControl::OnTouchStart(glm::vec2 pos) {
    bowIsMove = true;
    UpdateOpt();
    moveStartTime = gameNow();
    deltaLerp = {0, 0};
    oldPos = pos;
    objectPos = currentRot;
}

void BowMoveControl::OnTounchMove(glm::vec2 pos) {
    if (!aiming()) return;
    // A finger already down when the bow is at rest has no usable oldPos, so this move counts as
    // the touch's start and turns nothing.
    if (!bowIsMove) {
        OnTouchStart(pos);
        return;
    }
    const float k = shakePerDist;
    const bool zoom = isZoomInMode;
    // Units times widthRatio are pixels, and pixels over dpi are inches: at 160 pixels per unit
    // and 320 dpi, 2 units make one inch. Zoom divides by 0.15 instead of 0.1, so the same drag
    // turns two thirds as far.
    const glm::vec2 d = (pos - oldPos) * sensitive * widthRatio * k * speed / (dpi * (zoom ? 0.15f : 0.1f));
    // Smooths the step per move event, not per second: a steady d of 10 gives steps of 2, 3.6,
    // 4.88 and so on towards 10.
    deltaLerp += (d - deltaLerp) * kSmoothing;
    objectPos += deltaLerp;
    // With maxAngle 10 by 6 and k = 1 the goal stays within 10 degrees sideways and 6 up or down;
    // zoomed, both limits are 5.
    const float maxX = maxAngle.x * k * (zoom ? 0.5f : 1.0f);
    const float maxY = maxAngle.y * k / (zoom ? 1.2f : 1.0f);
    objectPos.x = std::clamp(objectPos.x, -maxX, maxX);
    objectPos.y = std::clamp(objectPos.y, -maxY, maxY);
    pan(pos);
    oldPos = pos;
    // The last move decides whether lifting the finger cancels, since OnTounchEnd ignores its own
    // position.
    isFireCancel = pos.y < kCancelBelow;
    showCancel(isFireCancel);
}

// Sets the view's turning speed in degrees per second, which turnView applies. It grows with the
// distance past scrollActivePos: at x = -3 with a threshold of 2, k = 1 and sensitive 35 it is -35
// / 1.5, about -23. Each side's yaw window reaches one degree past the opposite limit, so a view
// panned fully one way can still turn back.
void BowMoveControl::pan(glm::vec2 pos) {
    const eng::Transform* root = rootCamObj.get();
    const float yaw = root ? root->eulerAngles().y : 0;
    const float k = shakePerDist;
    if (pos.x < -scrollActivePos) {
        if (within(yaw, 345, 16)) rootCamDelta = (pos.x + scrollActivePos) * k * sensitive / 1.5f;
    } else if (pos.x > scrollActivePos) {
        if (within(yaw, 344, 15)) rootCamDelta = (pos.x - scrollActivePos) * k * sensitive / 1.5f;
    } else {
        rootCamDelta = 0;
    }
}

void BowMoveControl::OnTounchEnd(glm::vec2) {
    if (aiming()) {
        // A cancelled shot leaves bowIsMove set, so without this the view would go on panning
        // after the finger is gone.
        rootCamDelta = 0;
        Fire();
    }
    showCancel(false);
}

void BowMoveControl::onUpdate() {
    // A window resized (or moved to another screen) mid-match: the canvas has a new shape.
    const eng::device::ScreenInfo screen = eng::device::screen();
    if ((screen.width != measuredFor_.width || screen.height != measuredFor_.height ||
         screen.dpi != measuredFor_.dpi) &&
        HasMatchData())
        startMeasuring();
    if (!bowIsMove) return;
    const float dt = eng::Engine::current().time().deltaTime();
    // Closes 2 * dt of the gap, a thirtieth per frame at 60 frames per second. lerpAngle caps the
    // share at 1, so a long frame lands on the goal without overshooting.
    currentRot.x = lerpAngle(currentRot.x, objectPos.x, 2 * dt);
    currentRot.y = lerpAngle(currentRot.y, objectPos.y, 2 * dt);

    const float k = shakePerDist;
    const bool zoom = isZoomInMode;
    const float t = gameNow();
    // Sway grows over the first second after the touch, and each point of shakeDecrease takes off
    // a tenth. Half a second in, with k and roundShakeOpt at 1, a curve value of 0.01 and
    // shakeDecrease 3, it is 0.5 * 0.01 * 70 = 0.35 degrees.
    float sway = k * roundShakeOpt * std::clamp(t - moveStartTime, 0.0f, 1.0f) * shakeCurve.evaluate(t) *
                 (100 - 10 * static_cast<float>(shakeDecrease));
    if (zoom) sway /= 2;
    const float maxX = maxAngle.x * k * (zoom ? 0.5f : 1.0f);
    const float maxY = maxAngle.y * k;
    // Sway is added after the clamp, so it still shows when the aim rests at its limit.
    const float pitch = std::clamp(-currentRot.y, -maxY, maxY) + sway;
    const float yaw = std::clamp(currentRot.x, -maxX, maxX);
    transform().setLocalEulerAngles({pitch, yaw, 0});
    if (rootCamDelta != 0) turnView(dt);
}

void BowMoveControl::turnView(float dt) {
    eng::Transform* root = rootCamObj.get();
    if (!root) return;
    root->setLocalRotation(root->localRotation() *
                           glm::angleAxis(glm::radians(rootCamDelta * dt), glm::vec3(0, 1, 0)));
    const float yaw = root->eulerAngles().y;
    // Yaw is read as 0 to 360, so a left turn appears just below 360: 340 is put back to 345, and
    // 20 to 15.
    if (yaw > 270 && yaw <= 360 - kPanLimit) root->setEulerAngles({0, 360 - kPanLimit, 0});
    if (yaw > kPanLimit && yaw <= 90) root->setEulerAngles({0, kPanLimit, 0});
}

void BowMoveControl::Fire() {
    if (isFireCancel) {
        showCancel(false);
        isFireCancel = false;
        // bowIsMove stays true on this path, so the bow eases back to where the shot began.
        objectPos = randStart;
        eng::StateMachineComponent::sendEvent(kStoryboard, "CANCEL");
        return;
    }
    // Freezes the bow in the pose it fired from, until Init or a new touch while aiming sets it
    // moving again.
    bowIsMove = false;
    GameData& g = MatchData();
    const eng::Transform* cam = camObj.get();
    const glm::vec3 from = cam ? cam->position() : transform().position();
    glm::vec3 dir = pointObj ? pointObj->position() - from : transform().forward();
    // With this option at 1 or more the shot heads for the target's centre wherever the bow
    // points; without a centre the aimed direction stands.
    if (g.GetFinalOptionAmt(ItemOptionType::BullsShot) >= 1)
        if (const eng::Transform* centre = TargetCenter::GetTargetCenter()) dir = centre->position() - from;
    // A zero vector cannot be normalized: it would give NaN and spoil the arrow's position.
    if (glm::length(dir) == 0) dir = transform().forward();
    dir = glm::normalize(dir);
    g.currenHitDistance = 2;
    g.currentHitScore = 0;
    // The last shot's arrow has landed and stays: no later give-up on this shot may take it.
    g.currentFiredArrowModel = nullptr;
    eng::GameObject* made = nullptr;
    if (!arrowTemplate.empty()) {
        // A broken arrow template makes no arrow: the shot is then given up on as a miss.
        try {
            made = &eng::Template::load(arrowTemplate)->Instantiate();
        } catch (const std::exception& e) {
            eng::log::error("bow: the arrow '" + arrowTemplate + "' was not made: " + e.what());
        }
    }
    if (made) {
        eng::GameObject& arrow = *made;
        arrow.transform().setPosition(from + dir * kArrowAhead);
        // Looks at a point one unit further along the same line, 1.5 from the start against the
        // arrow's 0.5, so it faces its flight direction.
        arrow.transform().LookAt(from + dir * (kArrowAhead + 1));
        lastArrow_ = &arrow;
        g.currentFiredArrowModel = &arrow;
        if (ArrowField* field = ArrowField::current()) field->AddArrow(&arrow);
    }
    // Sent whether or not an arrow was made, so the shot cycle moves on either way.
    eng::StateMachineComponent::sendEvent(kStoryboard, "RELEASE");
    g.shotEndTime = gameNow();
    // Comes last, so listeners find the arrow model and shotEndTime of this shot already set.
    g.OnArrowFire.doAction();
}

void describe(eng::TypeBuilder<BowMoveControl>& t) {
    t.name("BowMoveControl");
    t.field("arrowTemplate", &BowMoveControl::arrowTemplate);
    t.field("speed", &BowMoveControl::speed);
    t.field("rootCamObj", &BowMoveControl::rootCamObj);
    t.field("camObj", &BowMoveControl::camObj);
    t.field("pointObj", &BowMoveControl::pointObj);
    t.field("maxAngle", &BowMoveControl::maxAngle);
    CurveField(t, "shakeCurve", &BowMoveControl::shakeCurve, eng::WrapMode::Loop);
    // Runtime state that CamControl's setZoom writes, so it is kept out of stored data.
    t.field("isZoomInMode", &BowMoveControl::isZoomInMode).notStored();
    t.method("Init", &BowMoveControl::Init);
    t.method("UpdateOpt", &BowMoveControl::UpdateOpt);
    t.method("Fire", &BowMoveControl::Fire);
}

}  // namespace game
