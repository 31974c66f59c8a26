// What the machines and the scene files see of the controller: its fields and every operation
// they call by name.
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/control/GameControl.h"

namespace game {

// Chosen by its parameter type: being in the same namespace as GameControl, it can be found by
// argument-dependent lookup on TypeBuilder<GameControl>. It only fills the builder it is given;
// entering the type with the engine is left to registerControlTypes.
void describe(eng::TypeBuilder<GameControl>& t) {
    using C = GameControl;
    t.name("GameControl");
    // Each string is the lookup key and is independent of the C++ name beside it. Renaming a
    // member here changes nothing for callers, while changing a string cuts off every scene or
    // machine that uses it.
    t.field("isLogAvailable", &C::isLogAvailable);
    t.field("fsm", &C::fsm);
    t.field("rivalArrowTemplate", &C::rivalArrowTemplate);
    // Unlike the three fields above, these two are marked notStored: they are described by name
    // but kept out of the stored data.
    t.field("exitMenuIsPop", &C::exitMenuIsPop).notStored();
    t.field("arrowList", &C::arrowList).notStored();
    t.method("Instance", &C::Instance);
    // The unary plus turns the lambda into a plain function pointer without parameters. A pointer
    // to PauseGame itself would carry its full signature, and default arguments do not survive in
    // a pointer. The void lambda also drops whatever the call returns.
    t.method("PauseGame", +[] { C::PauseGame(); });
    t.method("ResumeGame", +[] { C::ResumeGame(); });
    // Passing a bare member address works only while the name has one overload; with a second one
    // the type could not be deduced, and a cast or a lambda would have to pick.
    t.method("ForcedResume", &C::ForcedResume);
    t.method("PopAppExitDialogue", &C::PopAppExitDialogue);
    t.method("AppBecomeActiveAndPopPauseMenu", &C::AppBecomeActiveAndPopPauseMenu);
    t.method("ExitToTitle", &C::ExitToTitle);
    t.method("RatePop", &C::RatePop);
    t.method("TouchCancel", &C::TouchCancel);
    t.method("StartAmbeintSound", &C::StartAmbeintSound);
    t.method("UpdateBG", &C::UpdateBG);
    t.method("EnablePlayerModel", &C::EnablePlayerModel);
    t.method("UpdatePlayerModel", &C::UpdatePlayerModel);
    t.method("AnimatePlayerModel", &C::AnimatePlayerModel);
    t.method("DisablePlayerModel", &C::DisablePlayerModel);
    t.method("Enable1stModel", &C::Enable1stModel);
    t.method("Animate1stModel", &C::Animate1stModel);
    t.method("Disable1stModel", &C::Disable1stModel);
    t.method("AddArrow", &C::AddArrow);
    t.method("ClearArrow", &C::ClearArrow);
    t.method("AimStart", &C::AimStart);
    t.method("StartShotStandby", &C::StartShotStandby);
    t.method("SetupTarget", &C::SetupTarget);
    t.method("SetupBonusTarget", &C::SetupBonusTarget);
    // The key must keep this exact spelling, since callers find the method by the string.
    t.method("DetectBonusTagetStable", &C::DetectBonusTagetStable);
    t.method("TurnOnArrowAnim", &C::TurnOnArrowAnim);
    t.method("TurnOffArrowAnim", &C::TurnOffArrowAnim);
    t.method("TurnOnBonusArrowAnim", &C::TurnOnBonusArrowAnim);
    t.method("TurnOffBonusArrowAnim", &C::TurnOffBonusArrowAnim);
    t.method("TurnOnRivalArrowAnim", &C::TurnOnRivalArrowAnim);
    t.method("TurnOffRivalArrowAnim", &C::TurnOffRivalArrowAnim);
    t.method("ShotResult", &C::ShotResult);
    t.method("BonusShotResult", &C::BonusShotResult);
    t.method("RivalShotResult", &C::RivalShotResult);
    t.method("MissionUpdate", &C::MissionUpdate);
    t.method("FireRivalShot", &C::FireRivalShot);
    t.method("RivalArrowLost", &C::RivalArrowLost);
    t.method("ArrowLost", &C::ArrowLost);
    t.method("TryShowSetInfo", &C::TryShowSetInfo);
    t.method("EliteGameContinue", &C::EliteGameContinue);
    t.method("BranchOnGameSelect", &C::BranchOnGameSelect);
    t.method("TitleAnimCamStartBlur", &C::TitleAnimCamStartBlur);
    t.method("TitleAnimCamEndBlur", &C::TitleAnimCamEndBlur);
    t.method("TitleAnimTurnOn", &C::TitleAnimTurnOn);
    t.method("TitleAnimTurnOff", &C::TitleAnimTurnOff);
}

void registerControlTypes() {
    // Scenes carry the controller machine beside the controller.
    eng::registerTypes<eng::StateMachineComponent, GameControl>();
}

}  // namespace game
