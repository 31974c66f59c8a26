/*
 * Trades coins for one more arrow, or ends the match. Paying leads through refill, which hands
 * over the arrow, reports "REFILL" and closes the dialogue; declining reports "GAMEOVER" and
 * closes it. RewardRefill shares that helper without a payment.
 */
#include "game/offers/OneMoreArrow.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/match/DataClass.h"
#include "game/offers/OfferSteps.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/shop/VelaCostControl.h"
#include "game/ui/Dialogue.h"

namespace game {

namespace {

// One more arrow and back to the shot cycle; the toast now after a payment, half a second
// later after a video.
void refill(eng::GameObject& dialogue, bool toastLater) {
    if (toastLater)
        offers::ToastLater("refilledArrow");
    else
        offers::Toast("refilledArrow");
    if (DataClass* data = DataClass::Instance()) {
        GameData& g = data->gameData;
        // Added before "REFILL" is sent, so the shot cycle resumes with the arrow in hand: a
        // player at 0 is at 1 by then.
        g.PlayerRemainArrow(g.PlayerRemainArrow() + 1);
    }
    offers::SendStoryboard("REFILL");
    SceneObjectProvider::QuitObject(dialogue);
}

}  // namespace

void OneMoreArrow::onEnable() {
    VelaAnimateClose::onEnable();
    if (DataClass* data = DataClass::Instance()) offers::ShowPrice(refillCost, data->appData.arrowRefillCost);
    if (eng::Button* button = adButton.get()) button->setInteractable(true);
}

void OneMoreArrow::ButtonAct_Refill() {
    // A press while the dialogue is closing is dropped, so a quick second tap does not pay again.
    if (quitting() || killing()) return;
    DataClass* data = DataClass::Instance();
    // When Pay answers false the dialogue stays open, and the player can still try again or
    // decline.
    if (data && offers::Pay(data->appData.arrowRefillCost)) refill(gameObject(), false);
}

void OneMoreArrow::ButtonActSelect(int) {
    if (quitting() || killing()) return;
    offers::SendStoryboard("GAMEOVER");
    SceneObjectProvider::QuitObject(gameObject());
}

void OneMoreArrow::ButtonActSelectText(std::string num) {
    int option = 0;
    // Text that parseOption rejects does nothing; it is not taken as a decline.
    if (dialogue::parseOption(gameObject(), num, option)) ButtonActSelect(option);
}

void OneMoreArrow::RewardRefill() {
    refill(gameObject(), true);
}

void describe(eng::TypeBuilder<OneMoreArrow>& t) {
    t.name("OneMoreArrow").base<VelaAnimateClose>();
    t.field("refillCost", &OneMoreArrow::refillCost);
    t.field("adButton", &OneMoreArrow::adButton);
    t.method("ButtonAct_Refill", &OneMoreArrow::ButtonAct_Refill);
    // The reflected name leads to the text variant, so a call by name passes a string, while C++
    // callers use the integer one.
    t.method("ButtonActSelect", &OneMoreArrow::ButtonActSelectText);
    t.method("ButtonAct_AD", &OneMoreArrow::ButtonAct_AD);
    t.method("RewardRefill", &OneMoreArrow::RewardRefill);
}

}  // namespace game
