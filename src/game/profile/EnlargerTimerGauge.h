#pragma once
// The display of the big-target bonus: the time left while the window runs; once it is over it
// hides itself and clears the window from the profile. Texts go through the installed
// WidgetHost (AttendanceHosts.h).

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class EnlargerTimer;

class EnlargerTimerGauge : public eng::Component {
public:
    eng::Ref<eng::GameObject> timerAnchor;  // holds the countdown
    eng::Ref<eng::GameObject> leftTimeText;
    eng::Ref<eng::GameObject> getBonusButton;  // never shown by these rules

    void TimerStart();
    void TimerUpdate(float progress);
    void TimerComplete();
    // Opens the bonus offer, the scene object "enlargerBonusDlg".
    void ButtonAct_ActiveBonus();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void showLeftTime();
    eng::Ref<EnlargerTimer> listening_;
};

void describe(eng::TypeBuilder<EnlargerTimerGauge>& t);

}  // namespace game
