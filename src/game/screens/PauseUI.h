#pragma once
// The pause panels. A shown panel holds one pause of the match controller and a hidden one
// gives it back, so panels opened over each other nest. One that carries PauseAndAimCancel
// also cancels an aim in progress, so the shot is not fired from behind the panel. The elite
// panel's exit uploads the score first when the player is signed in.

#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Routine.h"
#include "game/ui/VelaAnimateClose.h"

namespace game {

class PauseUI : public VelaAnimateClose {
public:
    // Leaves the match: "EXITGAME" to the controller's machine.
    void ButtonAct_ExitGame();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool paused_ = false;  // whether this panel holds a pause now
};

class PauseAndAimCancel : public eng::Component {
public:
    // The scene's "storyboard" machine; found by that name when not set.
    eng::Ref<eng::StateMachineComponent> fsm;

protected:
    void onEnable() override;
};

class PauseEliteTargetUI : public eng::Component {
public:
    // Seconds of real time the upload is given before the match is left.
    static constexpr float kUploadGrace = 0.2f;

    void ButtonAct_ExitGame();

protected:
    void onDisable() override { leaving_ = false; }

private:
    eng::Routine uploadAndExit();
    bool leaving_ = false;
};

namespace menus {
// "EXITGAME" to the controller's machine (logged when there is none).
void ExitGame();
}  // namespace menus

void describe(eng::TypeBuilder<PauseUI>& t);
void describe(eng::TypeBuilder<PauseAndAimCancel>& t);
void describe(eng::TypeBuilder<PauseEliteTargetUI>& t);

}  // namespace game
