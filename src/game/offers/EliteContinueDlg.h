#pragma once
// The offer when an elite game ends: continue it for AppData.eliteContinueCost coins or a
// watched video, before the gauge runs out. The gauge stays full for startDelay game seconds
// and then empties over waitDuration; empty, the game ends ("NEXT"). A continue sends
// "CONTINUE" and toasts "continue" half a second later. While a video plays the countdown
// holds and the back step does nothing; a video that fails resumes the countdown.

#include "engine/reflect/Object.h"
#include "game/ui/VelaAnimateClose.h"

namespace eng {
class Button;
class GameObject;
class UIImage;
}  // namespace eng

namespace game {

class VelaCostControl;

class EliteContinueDlg : public VelaAnimateClose {
public:
    float waitDuration = 5.0f;
    float startDelay = 0;
    eng::Ref<eng::UIImage> gaugeImage;
    float leftTime = 0;
    eng::Ref<VelaCostControl> continueCost;
    eng::Ref<eng::Button> adButton;
    eng::Ref<eng::GameObject> goldCostButton;
    eng::Ref<eng::GameObject> costSlot;
    bool isReady = false;  // a video is being shown
    bool countEnable = false;

    void Button_CostAD();
    void ButtonAct_AD();
    // Declines: "NEXT" and close; ignored while a video is shown.
    void BackEvent();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void VideoAnswered(bool rewarded);
    void showGauge();
};

void describe(eng::TypeBuilder<EliteContinueDlg>& t);

}  // namespace game
