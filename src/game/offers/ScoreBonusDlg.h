#pragma once
// The score-bonus offer: the bonus of the running match for AppData.scoreAddBonusCost coins,
// saved at once, then "BACK" to the shot cycle; declining sends "BACK" too. The panel stays
// for the machine to close. The video button is shown but triggers nothing; RewardScoreBonus
// is what a watched video would grant.

#include "engine/reflect/Object.h"
#include "game/ui/VelaAnimateClose.h"

namespace eng {
class Button;
}

namespace game {

class VelaCostControl;

class ScoreBonusDlg : public VelaAnimateClose {
public:
    eng::Ref<VelaCostControl> costControl;
    eng::Ref<eng::Button> adButton;

    void ButtonAct_ScoreBonus();
    void ButtonActSelect(int num);
    void ButtonAct_AD() {}
    // The benefit of the coin option with its toast half a second later; no button calls it.
    void RewardScoreBonus();

protected:
    void onEnable() override;

private:
    void ButtonActSelectText(std::string num);
    friend void describe(eng::TypeBuilder<ScoreBonusDlg>& t);
};

void describe(eng::TypeBuilder<ScoreBonusDlg>& t);

}  // namespace game
