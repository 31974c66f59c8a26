#pragma once
// The application's controller: one for the whole run, made with the start scene and kept across
// scene loads. It sends the application-flow machine (`fsm`) its events, offers the operations the
// machines call by name during a match, pauses game time with nesting, answers the back key over
// the open UI panels, owns the arrows lying in the field and swaps the character models.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/core/VelaAction.h"
#include "game/match/MatchSeams.h"
#include "game/shop/ShopHosts.h"
#include "game/ui/GamePause.h"

namespace eng {
class GameObject;
class StateMachine;
class StateMachineComponent;
}  // namespace eng

namespace game {

inline constexpr const char* kUIAnchorTag = "UIAnchor";
inline constexpr const char* kExitDialogTemplate = "dlg-exit";
inline constexpr const char* kPlayerModelAnchorTag = "PlayerModelAnchor";
inline constexpr const char* k1stModelAnchorTag = "1stModelAnchor";

class GameControl : public eng::Component, public GamePause, public ArrowField {
public:
    // The one live controller; null until the first is created and after it is gone.
    static GameControl* Instance();

    bool isLogAvailable = true;
    eng::Ref<eng::StateMachineComponent> fsm;
    VelaAction<> OnLevelLoadEnd;
    bool exitMenuIsPop = false;
    // Live arrows only: a destroyed one leaves the list as it goes.
    std::vector<eng::Ref<eng::GameObject>> arrowList;
    // The arrow the rival fires (a data-folder path).
    std::string rivalArrowTemplate = "templates/shooting/arrow.json";

    // Pauses nest: the scale saved by the first pause comes back with the last resume.
    static int pauseDepth;
    static float backupTimeScale;
    static void PauseGame();
    static void ResumeGame();
    static void ForcedResume();

    // The controller machine; null without one.
    eng::StateMachine* machine() const;
    // False when there is no controller machine.
    bool SendControllerEvent(const std::string& event) const;

    // The UI stack and the dialogs.
    void BackKey();
    void PopAppExitDialogue();
    void AppBecomeActiveAndPopPauseMenu();
    void ExitToTitle();
    // The rating prompt, not in the first minute of real time.
    void RatePop();
    void TouchCancel();
    void StartAmbeintSound();
    // Shows the field of the match: the season's background in single, duel and hunting mode,
    // the profile's chosen field in friend and elite mode.
    void UpdateBG();
    // The background id of the match in its mode; empty when there is none.
    static std::string CurrentBgId();

    // The character models, from the equipped character item.
    void EnablePlayerModel();
    void UpdatePlayerModel();
    void AnimatePlayerModel(const std::string& animState);
    void DisablePlayerModel();
    void Enable1stModel();
    void Animate1stModel(const std::string& animState);
    void Disable1stModel();

    void AddArrow(eng::GameObject* obj) override;
    void ClearArrow() override;

    // Match hooks the machines call by name.
    void AimStart();
    void StartShotStandby();
    void SetupTarget();
    void SetupBonusTarget();
    void DetectBonusTagetStable();
    void TurnOnArrowAnim();
    void TurnOffArrowAnim();
    void TurnOnBonusArrowAnim();
    void TurnOffBonusArrowAnim();
    void TurnOnRivalArrowAnim();
    void TurnOffRivalArrowAnim();
    void ShotResult();
    void BonusShotResult();
    void RivalShotResult();
    void MissionUpdate(int score, bool bullseye, bool final);
    void FireRivalShot();
    // The rival's arrow could not be made or never landed: its shot counts as a miss, the
    // arrow (if any) is taken away, and the machine hears "RIVALMISS".
    void RivalArrowLost();
    // The player's arrow never reported how it ended: its shot counts as a miss and the arrow
    // is taken away, so the round goes on.
    void ArrowLost();
    void TryShowSetInfo();
    void EliteGameContinue();
    void BranchOnGameSelect();
    void TitleAnimCamStartBlur();
    void TitleAnimCamEndBlur();
    void TitleAnimTurnOn();
    void TitleAnimTurnOff();

    // The game-time scale of an arrow's flight to a target at depth z, doubled without the
    // arrow camera.
    static float FlightTimeScale(float targetDepth, bool arrowCameraOn);
    // The sale discount at a local date: 0.3 before 22 August 2016, 0 from then on.
    static float SaleDiscountAt(int year, int month, int day);

    int PauseDepth() const override { return pauseDepth; }

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;
    void onAppPause(bool paused) override;

private:
    // The shop's view of the match; apart because its pause operations are not static.
    struct ShopSide : ShopMatchHost {
        void PauseGame() override { GameControl::PauseGame(); }
        void ResumeGame() override { GameControl::ResumeGame(); }
        bool IsZoomIn() const override;
    };

    // Rides on each arrow in the field and takes it off the list when it is destroyed, by
    // whatever destroys it (the animal it is stuck in, the scene's end).
    class ArrowInField;

    void setSaleDiscount();
    void rivalShotFailed(const std::string& why);
    // Takes the arrow away and scores the shot as a miss.
    static void loseArrow(eng::Ref<eng::GameObject>& arrow);
    ShopSide shopSide_;
    eng::Ref<eng::GameObject> rivalArrow_;  // the last one FireRivalShot made
    int loadListener_ = -1;
    bool live_ = false;  // this one is the Instance
};

void describe(eng::TypeBuilder<GameControl>& t);
void registerControlTypes();

}  // namespace game
