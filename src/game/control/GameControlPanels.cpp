// The back key and the return from the background, read over the stack of open UI panels: the
// children of "UIAnchor" (and of the groups among them), the last one on top.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fsm/StateMachine.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/Localization.h"
#include "game/control/GameControl.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/services/SocialManager.h"
#include "game/shooting/TouchHandler.h"
#include "game/audio/VelaUtilitySound.h"
#include "game/ui/Dialogue.h"
#include "game/ui/VelaAnimateClose.h"

namespace game {

namespace {

constexpr double kRatePopAfter = 60;  // real seconds since the start

constexpr std::array<std::string_view, 6> kPanelTags = {"UIDelegate", "UIDontBack", "UIBackable",
                                                        "UIOverlap",  "UIInstance", "UIBase"};
constexpr std::array<std::string_view, 5> kMatchStates = {"singleGame", "huntingGame", "dualGame", "friendGame",
                                                          "eliteGame"};

bool isPanel(const eng::GameObject& object) {
    for (std::string_view tag : kPanelTags)
        if (object.CompareTag(tag)) return true;
    return false;
}

// The topmost active panel under `t`, the last child on top. A child without a panel tag is a
// group that keeps its screens together (the match's results): its children stand in its place.
eng::GameObject* topPanelUnder(const eng::Transform& t) {
    for (std::size_t i = t.childCount(); i-- > 0;) {
        eng::GameObject& child = t.GetChild(i).gameObject();
        if (!child.activeInHierarchy()) continue;
        if (isPanel(child)) return &child;
        if (eng::GameObject* inner = topPanelUnder(child.transform())) return inner;
    }
    return nullptr;
}

// The topmost active panel of "UIAnchor"; null when none is open.
eng::GameObject* topPanel() {
    eng::GameObject* anchor = eng::GameObject::FindWithTag(kUIAnchorTag);
    return anchor ? topPanelUnder(anchor->transform()) : nullptr;
}

template <std::size_t N>
bool oneOf(std::string_view value, const std::array<std::string_view, N>& names) {
    for (std::string_view n : names)
        if (n == value) return true;
    return false;
}

}  // namespace

void GameControl::BackKey() {
    if (eng::Engine::current().scenes().isLoading()) return;
    eng::GameObject* panel = topPanel();
    if (!panel || panel->CompareTag("UIBase")) {
        PopAppExitDialogue();
    } else if (panel->CompareTag("UIDelegate") || panel->CompareTag("UIDontBack")) {
        panel->SendMessage("BackEvent");
    } else if (panel->CompareTag("UIBackable")) {
        SendControllerEvent("BACK");
    } else {
        // An overlapping dialog or an instance gets the no answer before it goes.
        panel->SendMessage("ButtonActSelect", eng::Value(std::string("1")));
        // A dialogue that closed itself on the answer is closed once.
        if (const auto* closing = panel->GetComponent<VelaAnimateClose>();
            closing && (closing->quitting() || closing->killing()))
            return;
        if (panel->CompareTag("UIOverlap"))
            SceneObjectProvider::QuitObject(*panel);
        else
            SceneObjectProvider::KillObject(*panel);
    }
}

void GameControl::AppBecomeActiveAndPopPauseMenu() {
    const eng::StateMachine* m = machine();
    if (!m || !oneOf(m->activeStateName(), kMatchStates)) return;
    eng::GameObject* panel = topPanel();
    if (panel && panel->CompareTag("UIDelegate")) {
        panel->SendMessage("BackEvent");
        return;
    }
    // Any other panel but the base is already in front of the match.
    if (panel && !panel->CompareTag("UIBase")) return;
    PopAppExitDialogue();
}

void GameControl::PopAppExitDialogue() {
    if (exitMenuIsPop) return;
    exitMenuIsPop = true;
    PauseGame();
    eng::Ref<GameControl> self(this);
    auto shown = std::make_shared<eng::Ref<Dialogue>>();
    auto answered = [self, shown](int option) {
        if (GameControl* control = self.get()) control->exitMenuIsPop = false;
        ResumeGame();
        // Where no registry removes answered dialogues (the start scene), this one goes itself.
        if (Dialogue* dlg = shown->get(); dlg && !SceneObjectProvider::Instance())
            SceneObjectProvider::KillObject(dlg->gameObject());
        if (option == 0) eng::Engine::current().raiseQuitRequest();
    };
    const Localization& loc = Localization::shared();
    Dialogue* dlg = Dialogue::PopFrom(kExitDialogTemplate, loc.get("exitGame"), "", loc.get("exitGameDesc"),
                                      loc.get("exit"), loc.get("resume"), answered);
    if (!dlg) {
        // Without the dialog the match would stay frozen behind nothing.
        answered(1);
        return;
    }
    *shown = dlg;
    dlg->transform().setLocalPosition({0, 0, -100});
    dlg->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
}

void GameControl::ExitToTitle() {
    SendControllerEvent("EXITGAME");
}

void GameControl::RatePop() {
    // Not in the first minute of a run.
    if (eng::Engine::current().time().realtimeSinceStartup() <= kRatePopAfter) return;
    if (SocialManager* social = SocialManager::Instance()) social->RatePop();
}

void GameControl::TouchCancel() {
    if (TouchHandler* touch = TouchHandler::Instance()) touch->OnTouchEnd.doAction(glm::vec2(0, 0));
}

void GameControl::StartAmbeintSound() {
    VelaUtilitySound::soundPopAtOrigin("bird", true);
}

}  // namespace game
