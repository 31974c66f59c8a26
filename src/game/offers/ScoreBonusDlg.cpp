/*
 * Sells the score bonus of the running match. Enabling the panel shows the current price and makes
 * the video button pressable again; a press on the coin option has to get through the payment step
 * before the shared start routine runs. The reward path joins that same routine without paying.
 * Both paths reach the match through the data singleton and do nothing while there is none.
 */
#include "game/offers/ScoreBonusDlg.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/match/DataClass.h"
#include "game/offers/OfferSteps.h"
#include "game/shop/VelaCostControl.h"
#include "game/ui/Dialogue.h"

namespace game {

namespace {

// Starting comes before saving so that whatever the start changes in the profile is part of that
// save; the panel is sent back only after both.
void startBonus(DataClass& data) {
    data.StartScoreBonusTime();
    data.SaveUserData();
    offers::SendStoryboard("BACK");
}

}  // namespace

void ScoreBonusDlg::onEnable() {
    VelaAnimateClose::onEnable();
    DataClass* data = DataClass::Instance();
    if (!data) return;
    offers::ShowPrice(costControl, data->appData.scoreAddBonusCost);
    if (eng::Button* button = adButton.get()) button->setInteractable(true);
}

void ScoreBonusDlg::ButtonAct_ScoreBonus() {
    DataClass* data = DataClass::Instance();
    // Once bought, the panel only waits for the machine to close it.
    if (!data || data->gameData.playerData.isBonusStarted || quitting() || killing()) return;
    // Nothing is granted before the payment succeeds: on a refusal the match stays untouched and
    // the panel stays open.
    if (!offers::Pay(data->appData.scoreAddBonusCost)) return;
    offers::Toast("scoreBonusStarted");
    startBonus(*data);
}

void ScoreBonusDlg::ButtonActSelect(int) {
    offers::SendStoryboard("BACK");
}

void ScoreBonusDlg::ButtonActSelectText(std::string num) {
    int option = 0;
    if (dialogue::parseOption(gameObject(), num, option)) ButtonActSelect(option);
}

void ScoreBonusDlg::RewardScoreBonus() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    offers::ToastLater("scoreBonusStarted");
    startBonus(*data);
}

void describe(eng::TypeBuilder<ScoreBonusDlg>& t) {
    t.name("ScoreBonusDlg").base<VelaAnimateClose>();
    t.field("costControl", &ScoreBonusDlg::costControl);
    t.field("adButton", &ScoreBonusDlg::adButton);
    t.method("ButtonAct_ScoreBonus", &ScoreBonusDlg::ButtonAct_ScoreBonus);
    // The name "ButtonActSelect" leads to the text overload, which drops an argument that does not
    // parse as an option.
    t.method("ButtonActSelect", &ScoreBonusDlg::ButtonActSelectText);
    t.method("ButtonAct_AD", &ScoreBonusDlg::ButtonAct_AD);
    t.method("RewardScoreBonus", &ScoreBonusDlg::RewardScoreBonus);
}

}  // namespace game
