/*
 * Gives the offers one route each to the profile, the storyboard machine, the toaster and the
 * video service. The functions keep no state of their own; they look up the live singletons on
 * each call and cope with missing ones, by a log entry or by doing nothing. An offer is expected
 * to call Pay first and to hand over its goods only when that answers true.
 */
#include "game/offers/OfferSteps.h"

#include "engine/base/Log.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/GameObject.h"
#include "game/audio/VelaUtilitySound.h"
#include "game/content/Localization.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "game/profile/VelaCost.h"
#include "game/services/AdManager.h"
#include "game/shop/NotEnoughCredit.h"
#include "game/shop/VelaCostControl.h"
#include "game/ui/ToasterMessage.h"
#include "game/ui/VelaAnimation.h"

namespace game::offers {

bool Pay(const VelaCost& cost) {
    DataClass* data = DataClass::Instance();
    UserData* profile = data ? data->userData() : nullptr;
    if (!profile) {
        eng::log::error("offer: no profile to pay from");
        return false;
    }
    // ConsumeCost both tests and takes the price, so a true answer means the coins are already
    // gone. A refusal opens the message and still answers false, leaving the offer free to be
    // tried again.
    if (profile->ConsumeCost(cost)) return true;
    NotEnoughCredit::PopNotEnoughDig(cost);
    return false;
}

void SendStoryboard(const std::string& event) {
    if (!eng::StateMachineComponent::sendEvent(kStoryboard, event))
        eng::log::error(std::string("offer: no machine on '") + kStoryboard + "' for " + event);
}

void PlaySound(const std::string& name) {
    VelaUtilitySound::soundPopAtOrigin(name, false);
}

void Toast(const std::string& key, const std::string& sound) {
    ToastText(Localization::shared().get(key), sound);
}

void ToastText(const std::string& text, const std::string& sound) {
    if (ToasterMessage* toaster = ToasterMessage::Instance()) toaster->SetSimpleMessage(text, sound);
}

void ToastLater(const std::string& key, const std::string& sound) {
    ToasterMessage* toaster = ToasterMessage::Instance();
    if (!toaster) return;
    // The wait lives on the toaster, not on the offer, which may be gone by then; a second
    // reward before the first toast replaces it rather than stacking two.
    eng::GameObject& host = toaster->gameObject();
    // Has to come before AddWaitAnim, or it would cancel the wait just added.
    VelaAnimation::Stop(host);
    // Looked up now, so the toast keeps the wording of the moment the reward was given.
    std::string text = Localization::shared().get(key);
    eng::Ref<ToasterMessage> target(toaster);
    VelaAnimation::AddWaitAnim(
        host, kToastDelay,
        [target, text, sound] {
            // The toaster itself may be destroyed during the wait; the reference then yields null
            // and the toast is dropped.
            if (ToasterMessage* t = target.get()) t->SetSimpleMessage(text, sound);
        },
        true);
}

// Idleness is judged at the call, not again when the delay ends.
void ToastLaterWhenIdle(const std::string& key, const std::string& sound) {
    ToasterMessage* toaster = ToasterMessage::Instance();
    if (toaster && toaster->IsIdle()) ToastLater(key, sound);
}

void ShowVideo(std::function<void(bool)> answer) {
    ADSController::ShowVideo(std::move(answer));
}

void ShowPrice(const eng::Ref<VelaCostControl>& display, const VelaCost& cost) {
    if (VelaCostControl* d = display.get()) d->Cost(cost);
}

}  // namespace game::offers
