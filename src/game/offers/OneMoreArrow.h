#pragma once
// The offer when a match runs out of arrows: one more arrow for AppData.arrowRefillCost coins
// ("REFILL" to the shot cycle), or the end of the match ("GAMEOVER"). The video button is
// shown but triggers nothing; RewardRefill is what a watched video would grant.

#include "engine/reflect/Object.h"
#include "game/ui/VelaAnimateClose.h"

namespace eng {
class Button;
}

namespace game {

class VelaCostControl;

class OneMoreArrow : public VelaAnimateClose {
public:
    eng::Ref<VelaCostControl> refillCost;
    eng::Ref<eng::Button> adButton;

    void ButtonAct_Refill();
    // Any button number declines.
    void ButtonActSelect(int num);
    // The video button: nothing.
    void ButtonAct_AD() {}
    // The benefit of the coin option with its toast half a second later; no button calls it.
    void RewardRefill();

protected:
    void onEnable() override;

private:
    void ButtonActSelectText(std::string num);
    friend void describe(eng::TypeBuilder<OneMoreArrow>& t);
};

void describe(eng::TypeBuilder<OneMoreArrow>& t);

}  // namespace game
