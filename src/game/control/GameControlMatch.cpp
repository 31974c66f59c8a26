// The match hooks the machines call by name: the target's set-up, the aim, the arrow's flight
// as shown, the shot's result, the rival's arrow and the branch on the chosen mode.
#include <algorithm>
#include <exception>

#include <glm/vec3.hpp>

#include "engine/base/Log.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/control/GameControl.h"
#include "game/core/GameClock.h"
#include "game/core/MachineNames.h"
#include "game/match/DataClass.h"
#include "game/match/ShotResults.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/shooting/ArrowFlyAnimControl.h"
#include "game/shooting/ArrowMove.h"
#include "game/shooting/CamPosRotBind.h"
#include "game/shooting/CanPile.h"
#include "game/shooting/TargetControl.h"
#include "game/shooting/TargetProvider.h"
#include "game/shooting/TitleCamControl.h"

namespace game {

namespace {

// The range of target depths over which FlightTimeScale rises. The near end also stands in as the
// depth when TurnOnArrowAnim has no target.
constexpr float kNearDepth = 60;
constexpr float kFarDepth = 160;
constexpr float kRivalArrowBack = 20;  // the rival's arrow starts this far before its point

// The provider object of that name; null (nothing to do) without a registry or the object.
eng::GameObject* providerObject(const char* name) {
    SceneObjectProvider* provider = SceneObjectProvider::Instance();
    return provider ? provider->GetObject(name) : nullptr;
}

// The registry's "arrowFlyAnimControl", else the field's own rigs where no registry names them.
ArrowFlyAnimControl* flyAnim() {
    eng::GameObject* o = providerObject("arrowFlyAnimControl");
    ArrowFlyAnimControl* anim = o ? o->GetComponent<ArrowFlyAnimControl>() : nullptr;
    if (!anim) anim = eng::FindObjectOfType<ArrowFlyAnimControl>();
    if (!anim) eng::log::warning("GameControl: no \"arrowFlyAnimControl\" to show the arrow's flight");
    return anim;
}

// Also records the scale in the match data, so timeScaleArrowMovie follows every change made
// through here; without match data only the clock changes.
void setTimeScale(float scale) {
    eng::Engine::current().time().setTimeScale(scale);
    if (DataClass* data = DataClass::Instance()) data->gameData.timeScaleArrowMovie = scale;
}

// The operations that apply a shot's result to the live match; nothing without one.
template <typename F>
void withData(F&& f) {
    if (DataClass* data = DataClass::Instance())
        f(*data);
    else
        eng::log::warning("GameControl: no data singleton for the shot's result");
}

}  // namespace

float GameControl::FlightTimeScale(float targetDepth, bool arrowCameraOn) {
    // Depth 60 gives t = 0 and scale 1, depth 110 gives 0.5 and 2.5, depth 160 gives 1 and 4. The
    // clamp holds nearer and farther targets at those ends, so the result runs from 1 to 4 with
    // the arrow camera and from 2 to 8 without it.
    const float t = std::clamp((targetDepth - kNearDepth) / (kFarDepth - kNearDepth), 0.0f, 1.0f);
    const float scale = 1 + 3 * t;
    return arrowCameraOn ? scale : scale * 2;
}

void GameControl::AimStart() {
    if (DataClass* data = DataClass::Instance())
        data->gameData.aimStartTime = gameNow();
}

// Only elite mode has a shot count to refresh here; the scoreboard is reached by object name and
// method name, so renaming either breaks the link without a compile error.
void GameControl::StartShotStandby() {
    DataClass* data = DataClass::Instance();
    if (!data || data->gameData.gameMode != VelaGameMode::elite) return;
    if (eng::GameObject* board = providerObject("scoreboardEliteTarget")) board->Invoke("UpdateShotCount");
}

void GameControl::SetupTarget() {
    // Effects are switched off, not destroyed, and this happens even when there is no
    // TargetProvider to reset.
    for (eng::GameObject* fx : eng::GameObject::FindGameObjectsWithTag("Fx")) fx->SetActive(false);
    if (TargetProvider* targets = TargetProvider::Instance()) targets->TargetReset();
}

void GameControl::SetupBonusTarget() {
    if (TargetProvider* targets = TargetProvider::Instance()) targets->BonusPilesReset();
}

// Prefers the detector at or below the current target, because a search of the whole scene could
// return another object's. The search is the fallback when there is no match data, no current
// target or no detector on it.
void GameControl::DetectBonusTagetStable() {
    DetectStable* detector = nullptr;
    if (DataClass* data = DataClass::Instance())
        if (eng::Transform* target = data->gameData.currentTarget.get())
            detector = target->gameObject().GetComponentInChildren<DetectStable>();
    if (!detector) detector = eng::FindObjectOfType<DetectStable>();
    if (detector)
        detector->StartDetect();
    else
        eng::log::warning("GameControl: the target has no stability detector");
}

void GameControl::TurnOnArrowAnim() {
    // Without a target the near depth applies, which gives scale 1 with the arrow camera and 2
    // without it.
    float depth = kNearDepth;
    if (DataClass* data = DataClass::Instance())
        if (const eng::Transform* target = data->gameData.currentTarget.get()) depth = target->position().z;
    setTimeScale(FlightTimeScale(depth, ArrowFlyAnimControl::ArrowCameraOn()));
    if (ArrowFlyAnimControl* anim = flyAnim()) anim->TurnOnFlyAnim();
}

void GameControl::TurnOffArrowAnim() {
    // Done before the rig is looked up, so game time returns to normal even when no rig is found.
    setTimeScale(1);
    if (ArrowFlyAnimControl* anim = flyAnim()) anim->TurnOffFlyAnim();
}

// Unlike TurnOnArrowAnim, the bonus and rival variants leave the time scale alone and only drive
// the rig.
void GameControl::TurnOnBonusArrowAnim() {
    if (ArrowFlyAnimControl* anim = flyAnim()) anim->TurnOnBonusAnim();
}

void GameControl::TurnOffBonusArrowAnim() {
    if (ArrowFlyAnimControl* anim = flyAnim()) anim->TurnOffFlyAnim();
}

void GameControl::TurnOnRivalArrowAnim() {
    if (ArrowFlyAnimControl* anim = flyAnim()) anim->TurnOnRivalShotAnim();
}

void GameControl::TurnOffRivalArrowAnim() {
    if (ArrowFlyAnimControl* anim = flyAnim()) anim->TurnOffFlyAnim();
}

void GameControl::ShotResult() {
    // The game:: prefix is needed: inside the class the plain name finds this member, which takes
    // no argument, and not the free function that scores the shot. The same holds for the hooks
    // below.
    withData([](DataClass& d) { game::ShotResult(d); });
}

void GameControl::BonusShotResult() {
    withData([](DataClass& d) { game::BonusShotResult(d); });
}

void GameControl::RivalShotResult() {
    withData([](DataClass& d) { game::RivalShotResult(d); });
}

void GameControl::MissionUpdate(int score, bool bullseye, bool final) {
    // Capturing by reference is valid because withData calls the lambda before it returns and does
    // not keep it.
    withData([&](DataClass& d) { game::MissionUpdate(d, score, bullseye, final); });
}

void GameControl::EliteGameContinue() {
    withData([](DataClass& d) { game::EliteGameContinue(d); });
}

// Makes the rival's arrow, aims it at a point chosen by the target and announces the release.
// Without match data it returns silently; without a target or an arrow it goes through
// rivalShotFailed, so the storyboard machine still hears an event and does not wait for a landing.
void GameControl::FireRivalShot() {
    rivalArrow_ = nullptr;  // an arrow of an earlier shot has landed and stays
    DataClass* data = DataClass::Instance();
    const TargetControl* target = TargetControl::Instance();
    if (!data) return;  // no match to score
    if (!target) {
        rivalShotFailed("there is no target to shoot at");
        return;
    }
    GameData& g = data->gameData;
    const glm::vec3 at = target->GetRandScorePos(g.GetCurrentRivalFireDist());
    const glm::vec3 forward(0, 0, 1);
    eng::GameObject* made = nullptr;
    // Loading or instantiating the template may throw; caught here, the failure becomes a missed
    // shot instead of leaving the hook as an exception.
    try {
        made = &eng::Template::load(rivalArrowTemplate)->Instantiate();
    } catch (const std::exception& e) {
        rivalShotFailed("the arrow '" + rivalArrowTemplate + "' was not made: " + e.what());
        return;
    }
    eng::GameObject& arrow = *made;
    // Position comes before LookAt, since the direction is worked out from where the arrow stands.
    // For a point at z 100 the arrow starts at z 80 with the same x and y, so it faces straight
    // along z.
    arrow.transform().setPosition(at - kRivalArrowBack * forward);
    arrow.transform().LookAt(at);
    if (ArrowMove* move = arrow.GetComponent<ArrowMove>()) move->isRivalArrow = true;
    // A miss until it lands, as the bow's release does: an arrow that drifts off the face must
    // not score the player's last shot for the rival.
    g.currenHitDistance = ScoreData::kNoShotDistance;
    g.currentHitScore = 0;
    // Three holders with separate uses: the field list for ClearArrow, rivalArrow_ for
    // RivalArrowLost and currentFiredArrowModel for ArrowLost.
    AddArrow(&arrow);
    rivalArrow_ = &arrow;
    g.currentFiredArrowModel = &arrow;
    // Sent only after the score is reset and the arrow is registered, so whatever reacts to
    // RELEASE or OnArrowFire finds this shot's state and not the previous one's.
    eng::StateMachineComponent::sendEvent(kStoryboard, "RELEASE");
    g.OnArrowFire.doAction();
}

// FireRivalShot cleared rivalArrow_ at its start, so on this path RivalArrowLost has no arrow to
// destroy and just records the miss and sends the event.
void GameControl::rivalShotFailed(const std::string& why) {
    eng::log::warning("GameControl: the rival's shot: " + why);
    RivalArrowLost();
}

// The reference is the caller's own, so clearing it here also empties rivalArrow_ or
// currentFiredArrowModel. The miss is written even when the arrow is already gone.
void GameControl::loseArrow(eng::Ref<eng::GameObject>& arrow) {
    if (eng::GameObject* live = arrow.get()) eng::Destroy(live);  // a late report must not end the next shot
    arrow = nullptr;
    if (DataClass* data = DataClass::Instance()) {
        data->gameData.currenHitDistance = ScoreData::kNoShotDistance;
        data->gameData.currentHitScore = 0;
    }
}

void GameControl::RivalArrowLost() {
    eng::log::warning("GameControl: the rival's arrow did not land; its shot counts as a miss");
    loseArrow(rivalArrow_);
    // Follows loseArrow so that a machine reacting to the event reads the miss and not an older
    // hit.
    eng::StateMachineComponent::sendEvent(kStoryboard, "RIVALMISS");
}

void GameControl::ArrowLost() {
    eng::log::warning("GameControl: the arrow never reported where it ended; its shot counts as a miss");
    DataClass* data = DataClass::Instance();
    if (!data) return;
    // No event is sent here, unlike in RivalArrowLost; moving the round on is left to the caller.
    loseArrow(data->gameData.currentFiredArrowModel);
}

void GameControl::TryShowSetInfo() {
    DataClass* data = DataClass::Instance();
    // Shows the set information only while no shot has been counted.
    if (!data || data->gameData.currentShotCount != 0) return;
    if (SceneObjectProvider* provider = SceneObjectProvider::Instance()) provider->StartupObject("setInfo");
}

// The events go to the controller machine in fsm, not to the storyboard machine that hears
// RELEASE. The names are a contract with that machine's transitions; note that elite mode sends
// YELLOWTARGET.
void GameControl::BranchOnGameSelect() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    switch (data->gameData.gameMode) {
        case VelaGameMode::single:
            SendControllerEvent("SINGLE");
            break;
        case VelaGameMode::dual:
            SendControllerEvent("DUAL");
            break;
        case VelaGameMode::hunting:
            SendControllerEvent("HUNTING");
            break;
        case VelaGameMode::friend_:
            SendControllerEvent("FRIEND");
            break;
        case VelaGameMode::elite:
            SendControllerEvent("YELLOWTARGET");
            break;
    }
}

void GameControl::TitleAnimCamStartBlur() {
    if (TitleCamControl* title = TitleCamControl::Instance()) title->StartBlur();
}

void GameControl::TitleAnimCamEndBlur() {
    if (TitleCamControl* title = TitleCamControl::Instance()) title->EndBlur();
}

void GameControl::TitleAnimTurnOn() {
    if (TitleCamControl* title = TitleCamControl::Instance()) title->SetCameraEnabled(true);
    // Refreshed even when there is no title camera, as the two objects are looked up
    // independently.
    if (CamPosRotBind* bind = CamPosRotBind::GetCamPosRotBind()) bind->Refresh();
}

void GameControl::TitleAnimTurnOff() {
    TitleCamControl* title = TitleCamControl::Instance();
    if (!title) return;
    title->SetCameraEnabled(false);
    // Ends the blur as well, so one begun by TitleAnimCamStartBlur does not carry over to the next
    // time the title camera is turned on.
    title->EndBlur();
}

}  // namespace game
