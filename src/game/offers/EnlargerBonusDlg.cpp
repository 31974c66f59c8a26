/*
 * Sells a timed enlargement of the targets for coins or a video. Both routes check canGrant before
 * they take anything and meet in Grant, which starts the timer, updates what is on screen and
 * finishes through BackEvent, the same exit the back step uses. BackEvent refuses to run while
 * busy() holds, so isReady has to be false by the time Grant is called.
 */
#include "game/offers/EnlargerBonusDlg.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"
#include "game/core/VelaConst.h"
#include "game/match/DataClass.h"
#include "game/offers/OfferSteps.h"
#include "game/profile/EnlargerTimer.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/screens/RoundInfoPanels.h"
#include "game/services/AdManager.h"
#include "game/shop/VelaCostControl.h"
#include "game/ui/UiParts.h"

namespace game {

namespace {

// Without the timer a grant would take the coins or the video and give nothing.
bool canGrant() {
    if (EnlargerTimer::Instance()) return true;
    eng::log::error("EnlargerBonusDlg: no enlarger timer to start; nothing is sold");
    return false;
}

// Panels that are inactive or disabled are passed over. One call covers a type and the types
// derived from it.
template <typename Panel>
void refreshShown() {
    for (Panel* panel : eng::FindObjectsOfType<Panel>())
        if (panel->isActiveAndEnabled()) panel->Refresh();
}

}  // namespace

void EnlargerBonusDlg::onEnable() {
    VelaAnimateClose::onEnable();
    DataClass* data = DataClass::Instance();
    if (!data) return;
    if (eng::Text* label = desc.get())
        label->text = Localization::shared().format(
            "targetLargerDesc", {std::int64_t{VelaConst::enlargerBonusTime}, double{VelaConst::enlargetScale}});
    offers::ShowPrice(enlargerCost, data->appData.bigTargetBonusCost);
    ShowObject(goldCostButton, true);
    ShowObject(costSlot, true);
    isReady = false;
}

void EnlargerBonusDlg::Grant() {
    offers::ToastLater("targetLargetStart");
    // Started before the target and the panels are told to update, so whatever they read from the
    // timer already reflects the grant.
    if (EnlargerTimer* timer = EnlargerTimer::Instance()) timer->StartTimer(VelaConst::enlargerBonusTime);
    // Without a current target only the message is skipped; the timer runs all the same.
    if (DataClass* data = DataClass::Instance())
        if (eng::Transform* target = data->gameData.currentTarget.get())
            target->gameObject().SendMessage("UpdateTargetScale");
    refreshShown<RoundInfoSingle>();  // the hunting panel is one too
    refreshShown<RoundInfoDuel>();
    BackEvent();
}

void EnlargerBonusDlg::Button_CostAD() {
    DataClass* data = DataClass::Instance();
    // busy() is tested first, so a press during a video or while closing is dropped before
    // canGrant can log an error. Both tests precede Pay because nothing after it gives the coins
    // back.
    if (!data || busy() || !canGrant()) return;
    if (!offers::Pay(data->appData.bigTargetBonusCost)) return;
    offers::PlaySound("coin");
    Grant();
}

void EnlargerBonusDlg::ButtonAct_AD() {
    if (busy() || !canGrant()) return;
    // Set before the request, so that VideoAnswered is the one to clear it even if the answer
    // comes during the call.
    isReady = true;
    offers::ShowVideoFor(*this, &EnlargerBonusDlg::VideoAnswered);
}

void EnlargerBonusDlg::VideoAnswered(bool rewarded) {
    // Must come before Grant: its closing BackEvent would otherwise return at once and leave the
    // offer open. After a failed video the offer stays open on purpose of this same reset, and
    // both buttons work again.
    isReady = false;
    if (rewarded)
        Grant();
    else
        offers::ToastLaterWhenIdle("failWatchAd", "pop");
}

void EnlargerBonusDlg::BackEvent() {
    if (busy()) return;
    eng::Engine& engine = eng::Engine::current();
    // The mark may stand anywhere in the state's name, so "popAD" and a name such as "popADTarget"
    // both match. In a state without it the offer just closes, and the shot cycle is not pushed
    // on.
    if (engine.scenes().activeSceneName() != kTitleScene) {
        eng::StateMachine* storyboard = eng::StateMachineComponent::find(kStoryboard);
        if (storyboard && storyboard->activeStateName().find(kAdStateMark) != std::string::npos)
            offers::SendStoryboard("NEXT");
    }
    SceneObjectProvider::QuitObject(gameObject());
}

void describe(eng::TypeBuilder<EnlargerBonusDlg>& t) {
    using D = EnlargerBonusDlg;
    t.name("EnlargerBonusDlg").base<VelaAnimateClose>();
    t.field("desc", &D::desc);
    t.field("enlargerCost", &D::enlargerCost);
    t.field("adButton", &D::adButton);
    t.field("goldCostButton", &D::goldCostButton);
    t.field("costSlot", &D::costSlot);
    t.field("isReady", &D::isReady).notStored();
    t.method("Button_CostAD", &D::Button_CostAD);
    t.method("ButtonAct_AD", &D::ButtonAct_AD);
    t.method("BackEvent", &D::BackEvent);
}

}  // namespace game
