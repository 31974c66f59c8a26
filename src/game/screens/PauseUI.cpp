/*
 * Ties the showing and hiding of the pause panels to the match controller and handles their exits.
 * PauseUI remembers whether PauseGame took a pause, so ResumeGame runs only to match it. The aim
 * cancel is a separate component that acts on the storyboard machine. Both exit buttons end in
 * ExitGame, the elite one after a short wait when signed in.
 */
#include "game/screens/PauseUI.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/MachineNames.h"
#include "game/screens/MatchControlCalls.h"
#include "game/screens/SelectionParts.h"
#include "game/services/PlatformServices.h"
#include "game/services/ScoreUpload.h"

namespace game {

namespace menus {
void ExitGame() {
    screens::sendToController("EXITGAME", "the pause panel");
}
}  // namespace menus

void PauseUI::onEnable() {
    paused_ = menus::PauseGame();
}

void PauseUI::onDisable() {
    VelaAnimateClose::onDisable();
    // Only a pause this panel took is given back, so the controller's count stays true.
    if (paused_) menus::ResumeGame();
    paused_ = false;
}

void PauseUI::ButtonAct_ExitGame() {
    menus::ExitGame();
}

void PauseAndAimCancel::onEnable() {
    eng::StateMachine* machine = fsm ? fsm->machine() : eng::StateMachineComponent::find(kStoryboard);
    if (!machine) return;
    const std::string& state = machine->activeStateName();
    // CANCEL goes out only from the two aim states; in another state the machine gets no event.
    if (state == "aim" || state == "aim-bonus") machine->sendEvent("CANCEL");
}

void PauseEliteTargetUI::ButtonAct_ExitGame() {
    // A second press during the wait is dropped, so it starts no second upload.
    if (leaving_) return;
    // The games service's own answer, not SocialManager.IsConnection, which is always false.
    if (!IsSignedIn()) {
        menus::ExitGame();
        return;
    }
    leaving_ = true;
    StartCoroutine(uploadAndExit());
}

eng::Routine PauseEliteTargetUI::uploadAndExit() {
    if (ScoreUpload* upload = ScoreUpload::Instance()) upload->UploadScore(3);
    // The wait has a fixed length in real time and does not look at the upload's outcome, so a
    // slow or failed upload still lets the player leave.
    co_await eng::WaitForSecondsRealtime(kUploadGrace);
    leaving_ = false;
    menus::ExitGame();
}

void describe(eng::TypeBuilder<PauseUI>& t) {
    t.name("PauseUI").base<VelaAnimateClose>();
    t.method("ButtonAct_ExitGame", &PauseUI::ButtonAct_ExitGame);
}

void describe(eng::TypeBuilder<PauseAndAimCancel>& t) {
    t.name("PauseAndAimCancel");
    t.field("fsm", &PauseAndAimCancel::fsm);
}

void describe(eng::TypeBuilder<PauseEliteTargetUI>& t) {
    t.name("PauseEliteTargetUI");
    t.method("ButtonAct_ExitGame", &PauseEliteTargetUI::ButtonAct_ExitGame);
}

}  // namespace game
