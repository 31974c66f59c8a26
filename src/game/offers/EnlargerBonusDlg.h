#pragma once
// The target-enlarger offer: targets 1.5 times larger for ten minutes, for
// AppData.bigTargetBonusCost coins or a watched video. The grant starts the enlarger timer,
// rescales the current target, refreshes the round panels on screen and closes the offer,
// sending "NEXT" first when the shot cycle waits in one of its "popAD" states (never on the
// title scene). While a video plays the back step does nothing.

#include "engine/reflect/Object.h"
#include "game/ui/VelaAnimateClose.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class VelaCostControl;

class EnlargerBonusDlg : public VelaAnimateClose {
public:
    static constexpr const char* kTitleScene = "titleScene";
    static constexpr const char* kAdStateMark = "popAD";

    eng::Ref<eng::Text> desc;
    eng::Ref<VelaCostControl> enlargerCost;
    eng::Ref<eng::GameObject> adButton;
    eng::Ref<eng::GameObject> goldCostButton;
    eng::Ref<eng::GameObject> costSlot;
    bool isReady = false;  // a video is being shown

    void Button_CostAD();
    void ButtonAct_AD();
    void BackEvent();

protected:
    void onEnable() override;

private:
    void Grant();
    void VideoAnswered(bool rewarded);
    bool busy() const { return isReady || quitting() || killing(); }
};

void describe(eng::TypeBuilder<EnlargerBonusDlg>& t);

}  // namespace game
