#pragma once
// The clock of the big-target bonus. The window lives in the profile as two OLE dates (start
// and end), so it keeps running while the game is closed; the timer rebuilds its state from
// them when enabled and tells its listeners as the window runs out. It works on the live
// profile of the installed data singleton (AttendanceHosts.h) and does nothing without one.

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "game/core/VelaAction.h"

namespace game {

enum class TimerState : int { Idle = 0, Updated = 1, TimeComplete = 2, Complete = 3 };

class EnlargerTimer : public eng::Component {
public:
    // The timer created last, until it is destroyed.
    static EnlargerTimer* Instance() { return instance_; }

    float updateInterval = 1.0f;  // game seconds between updates
    float updateTime = 0.0f;      // game time of the next update
    TimerState state = TimerState::Idle;

    VelaAction<> OnTimerStart;
    VelaAction<float> OnTimerUpdate;  // the progress
    VelaAction<> OnTimerComplete;
    VelaAction<> OnTimerExit;

    // Opens a window from now for addMinute minutes; a negative length is a
    // std::invalid_argument, one past the calendar's end a std::out_of_range.
    void StartTimer(int addMinute);
    void ExitTimer();
    // Ends the window now; the next update completes it.
    void TimeSkipTimer();
    // From now to the window's end, negative once past; zero without a readable window.
    eng::TimeSpan GetLeftTime() const;
    // (now - start) / (end - start), not limited to 0..1; 1 when start equals end, when no
    // window is stored and when it cannot be read.
    float GetTimerProgress() const;
    // Running when the window has begun and not ended, otherwise complete.
    void InitTimer();

protected:
    void onCreate() override { instance_ = this; }
    void onEnable() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    static inline EnlargerTimer* instance_ = nullptr;
};

void describe(eng::TypeBuilder<EnlargerTimer>& t);

}  // namespace game
