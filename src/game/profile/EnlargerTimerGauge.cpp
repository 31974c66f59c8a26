/*
 * Keeps a countdown display in step with the shared EnlargerTimer. Enabling first replays the
 * timer's present state, since events raised earlier were missed, and then subscribes to its four
 * events; disabling takes the same subscriptions off the timer it remembered. A start shows the
 * countdown, an update rewrites its text, and both exit and completion hide it, clear the bonus
 * times in the live profile and put the timer back to Idle.
 */
#include "game/profile/EnlargerTimerGauge.h"

#include <optional>

#include "engine/fsm/FsmHosts.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/core/VelaUtility.h"
#include "game/profile/AttendanceHosts.h"
#include "game/profile/EnlargerTimer.h"
#include "game/profile/UserData.h"

namespace game {

namespace {
void show(const eng::Ref<eng::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}
}  // namespace

void EnlargerTimerGauge::onEnable() {
    EnlargerTimer* timer = EnlargerTimer::Instance();
    if (!timer) return;
    show(getBonusButton, false);
    // An idle timer takes this path too, so enabling the gauge with no window running also zeroes
    // the start and end times in the profile. TimerComplete leaves the state at Idle, so the next
    // test cannot pass after it.
    if (timer->state == TimerState::Idle || timer->state == TimerState::Complete) TimerComplete();
    if (timer->state == TimerState::Updated) TimerStart();
    timer->OnTimerStart.OnAction({this, &EnlargerTimerGauge::TimerStart});
    timer->OnTimerUpdate.OnAction({this, &EnlargerTimerGauge::TimerUpdate});
    timer->OnTimerExit.OnAction({this, &EnlargerTimerGauge::TimerComplete});
    timer->OnTimerComplete.OnAction({this, &EnlargerTimerGauge::TimerComplete});
    // Kept so that onDisable unsubscribes from this very timer, whatever Instance() returns by
    // then.
    listening_ = timer;
}

void EnlargerTimerGauge::onDisable() {
    // Null when onEnable found no timer and so subscribed to nothing.
    EnlargerTimer* timer = listening_.get();
    listening_.reset();
    if (!timer) return;
    timer->OnTimerStart.removeOnAction({this, &EnlargerTimerGauge::TimerStart});
    timer->OnTimerUpdate.removeOnAction({this, &EnlargerTimerGauge::TimerUpdate});
    timer->OnTimerExit.removeOnAction({this, &EnlargerTimerGauge::TimerComplete});
    timer->OnTimerComplete.removeOnAction({this, &EnlargerTimerGauge::TimerComplete});
}

void EnlargerTimerGauge::TimerStart() {
    show(getBonusButton, false);
    show(timerAnchor, true);
    showLeftTime();
}

// The progress argument is not used; the text is made from the timer's own GetLeftTime.
void EnlargerTimerGauge::TimerUpdate(float) {
    showLeftTime();
}

void EnlargerTimerGauge::TimerComplete() {
    show(timerAnchor, false);
    show(getBonusButton, false);
    // Without a data host or live user data only the profile step is skipped; the timer still goes
    // back to Idle.
    DataHost* data = DataHost::current();
    if (UserData* user = data ? data->LiveUserData() : nullptr) {
        user->startEnlargerBonusTime = 0;
        user->endEnlargerBonusTime = 0;
    }
    if (EnlargerTimer* timer = EnlargerTimer::Instance()) timer->state = TimerState::Idle;
}

void EnlargerTimerGauge::ButtonAct_ActiveBonus() {
    if (auto* objects = eng::NamedObjectHost::current())
        objects->startObject("enlargerBonusDlg", std::nullopt);
}

void EnlargerTimerGauge::showLeftTime() {
    EnlargerTimer* timer = EnlargerTimer::Instance();
    WidgetHost* widgets = WidgetHost::current();
    if (timer && widgets && leftTimeText)
        widgets->SetText(*leftTimeText, VelaUtility::GetTimeString(timer->GetLeftTime()));
}

void describe(eng::TypeBuilder<EnlargerTimerGauge>& t) {
    t.name("EnlargerTimerGauge");
    t.field("timerAnchor", &EnlargerTimerGauge::timerAnchor);
    t.field("leftTimeText", &EnlargerTimerGauge::leftTimeText);
    t.field("getBonusButton", &EnlargerTimerGauge::getBonusButton);
    t.method("TimerStart", &EnlargerTimerGauge::TimerStart);
    t.method("TimerUpdate", &EnlargerTimerGauge::TimerUpdate);
    t.method("TimerComplete", &EnlargerTimerGauge::TimerComplete);
    t.method("ButtonAct_ActiveBonus", &EnlargerTimerGauge::ButtonAct_ActiveBonus);
}

}  // namespace game
