/*
 * Runs a countdown during which an ended elite game can be carried on, and reports the outcome to
 * the storyboard machine. onEnable fills leftTime and sets countEnable; onUpdate then spends the
 * time and closes the dialogue when it is gone. isReady marks a video in progress, and starting
 * one clears countEnable, so leftTime stands still until VideoAnswered either ends the dialogue or
 * lets the count go on.
 */
#include "game/offers/EliteContinueDlg.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/match/DataClass.h"
#include "game/offers/OfferSteps.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/services/AdManager.h"
#include "game/shop/VelaCostControl.h"
#include "game/ui/UiParts.h"

namespace game {

void EliteContinueDlg::onEnable() {
    VelaAnimateClose::onEnable();
    DataClass* data = DataClass::Instance();
    if (!data) return;
    leftTime = waitDuration + startDelay;
    // Asked once per opening: nothing later in this class looks again, so a video that becomes
    // ready afterwards does not bring the button back.
    const bool video = ADSController::IsVideoReady();
    if (eng::Button* button = adButton.get()) {
        button->gameObject().SetActive(video);
        button->setInteractable(video);
    }
    offers::ShowPrice(continueCost, data->appData.eliteContinueCost);
    ShowObject(goldCostButton, true);
    ShowObject(costSlot, true);
    isReady = false;
    countEnable = true;
    showGauge();
}

void EliteContinueDlg::onUpdate() {
    VelaAnimateClose::onUpdate();
    if (!countEnable) return;
    leftTime -= static_cast<float>(eng::Engine::current().time().deltaTime());
    showGauge();
    if (leftTime <= 0) {
        // Cleared before the event goes out, so a further frame on this object cannot send "NEXT"
        // again.
        countEnable = false;
        offers::SendStoryboard("NEXT");
        // Made for this one game: removed rather than left hidden under the anchor.
        SceneObjectProvider::KillObject(gameObject());
    }
}

// With waitDuration 5 and startDelay 2, leftTime begins at 7; 7 / 5 clamps to 1 until 5 seconds
// remain, and at 2.5 the gauge is half full. A waitDuration of zero gives an empty gauge instead
// of a division by zero.
void EliteContinueDlg::showGauge() {
    // Full through the start delay, then emptying over waitDuration.
    if (eng::UIImage* gauge = gaugeImage.get())
        gauge->fillAmount = waitDuration > 0 ? std::clamp(leftTime / waitDuration, 0.0f, 1.0f) : 0.0f;
}

void EliteContinueDlg::Button_CostAD() {
    DataClass* data = DataClass::Instance();
    if (!data || !countEnable || quitting() || killing()) return;
    if (!offers::Pay(data->appData.eliteContinueCost)) return;
    offers::PlaySound("coin");
    offers::ToastLater("continue");
    offers::SendStoryboard("CONTINUE");
    BackEvent();
}

void EliteContinueDlg::ButtonAct_AD() {
    if (isReady || !countEnable || quitting() || killing()) return;
    // Both flags change before the request, so an answer that arrives during the call is not
    // overwritten.
    isReady = true;
    countEnable = false;
    offers::ShowVideoFor(*this, &EliteContinueDlg::VideoAnswered);
}

void EliteContinueDlg::VideoAnswered(bool rewarded) {
    isReady = false;
    if (!rewarded) {
        // leftTime was not touched meanwhile: with 3.2 seconds left before the video, 3.2 are left
        // now.
        countEnable = true;
        return;
    }
    offers::ToastLater("continue");
    offers::SendStoryboard("CONTINUE");
    VelaObject::Kill();  // at once, without the closing clip
}

void EliteContinueDlg::BackEvent() {
    if (isReady || quitting() || killing()) return;
    countEnable = false;
    offers::SendStoryboard("NEXT");
    SceneObjectProvider::KillObject(gameObject());
}

void describe(eng::TypeBuilder<EliteContinueDlg>& t) {
    using D = EliteContinueDlg;
    t.name("EliteContinueDlg").base<VelaAnimateClose>();
    t.field("waitDuration", &D::waitDuration);
    t.field("startDelay", &D::startDelay);
    t.field("gaugeImage", &D::gaugeImage);
    t.field("continueCost", &D::continueCost);
    t.field("adButton", &D::adButton);
    t.field("goldCostButton", &D::goldCostButton);
    t.field("costSlot", &D::costSlot);
    // Run state that onEnable sets afresh, so it is not stored.
    t.field("leftTime", &D::leftTime).notStored();
    t.field("isReady", &D::isReady).notStored();
    t.field("countEnable", &D::countEnable).notStored();
    t.method("Button_CostAD", &D::Button_CostAD);
    t.method("ButtonAct_AD", &D::ButtonAct_AD);
    t.method("BackEvent", &D::BackEvent);
}

}  // namespace game
