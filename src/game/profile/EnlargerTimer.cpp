/*
 * Runs the bonus on two clocks: the local date and time decide how much of the stored window has
 * passed, while engine time only paces how often that is checked. StartTimer writes a window and
 * InitTimer picks up a stored one; both lead to the Updated state, the only one in which onUpdate
 * works. From there onUpdate reports progress until the window is over and then announces
 * completion.
 */
#include "game/profile/EnlargerTimer.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "game/profile/AttendanceHosts.h"
#include "game/profile/DayClock.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

// Past this much before the start (a clock turned back) the window is over.
constexpr float kTurnedBack = -0.1f;

UserData* liveProfile() {
    DataHost* data = DataHost::current();
    return data ? data->LiveUserData() : nullptr;
}

struct Window {
    eng::DateTime start;
    eng::DateTime end;
};

// Both dates must be readable; one damaged date makes the whole window count as missing.
std::optional<Window> storedWindow(const UserData& user) {
    auto start = dayclock::FromStoredDate(user.startEnlargerBonusTime);
    auto end = dayclock::FromStoredDate(user.endEnlargerBonusTime);
    if (!start || !end) return std::nullopt;
    return Window{*start, *end};
}

double engineTime() {
    return eng::Engine::current().time().time();
}

}  // namespace

void EnlargerTimer::onEnable() {
    if (DataHost::current()) InitTimer();
}

void EnlargerTimer::onDestroy() {
    // A timer created later may already have taken the slot, so only the current holder clears it.
    if (instance_ == this) instance_ = nullptr;
}

void EnlargerTimer::StartTimer(int addMinute) {
    if (addMinute < 0)
        throw std::invalid_argument("EnlargerTimer.StartTimer: the bonus cannot last " +
                                    std::to_string(addMinute) + " minutes");
    UserData* user = liveProfile();
    if (!user) {
        eng::log::warning("EnlargerTimer.StartTimer: no profile to hold the bonus window");
        return;
    }
    eng::DateTime now = eng::DateTime::Now();
    // The end is worked out before any field is written, so a date past the calendar's end throws
    // and leaves the old window intact.
    double end = now.AddMinutes(addMinute).ToOADate();
    user->startEnlargerBonusTime = now.ToOADate();
    user->endEnlargerBonusTime = end;
    state = TimerState::Updated;
    // The first report comes one interval after the start: at engine time 40 with an interval of
    // 1, once the time passes 41.
    updateTime = static_cast<float>(engineTime()) + updateInterval;
    OnTimerStart.doAction();
}

// The stored window is left alone, so a later InitTimer can resume it while it still runs.
void EnlargerTimer::ExitTimer() {
    state = TimerState::Idle;
    OnTimerExit.doAction();
}

void EnlargerTimer::TimeSkipTimer() {
    if (UserData* user = liveProfile()) user->endEnlargerBonusTime = eng::DateTime::Now().ToOADate();
    // Zero lets the next onUpdate through without waiting out the interval. Completion is
    // announced only if the timer is in the Updated state.
    updateTime = 0;
}

eng::TimeSpan EnlargerTimer::GetLeftTime() const {
    UserData* user = liveProfile();
    auto end = user ? dayclock::FromStoredDate(user->endEnlargerBonusTime) : std::nullopt;
    return end ? *end - eng::DateTime::Now() : eng::TimeSpan();
}

float EnlargerTimer::GetTimerProgress() const {
    UserData* user = liveProfile();
    auto window = user ? storedWindow(*user) : std::nullopt;
    // Equal dates would divide by zero below; they count as a window already over.
    if (!window || window->start == window->end) return 1.0f;
    // In a ten-minute window, four minutes in gives 0.4 and twelve minutes gives 1.2; a clock set
    // to two minutes before the start gives -0.2.
    auto done = static_cast<double>((eng::DateTime::Now() - window->start).Ticks());
    auto length = static_cast<double>((window->end - window->start).Ticks());
    return static_cast<float>(done / length);
}

void EnlargerTimer::InitTimer() {
    UserData* user = liveProfile();
    auto window = user ? storedWindow(*user) : std::nullopt;
    // A start of 0 means no window was stored. The comparison with the start is needed because a
    // window still ahead has negative progress, which also passes the test for less than 1.
    bool running = window && user->startEnlargerBonusTime != 0 && GetTimerProgress() < 1.0f &&
                   eng::DateTime::Now() >= window->start;
    // A window that ran out while the game was closed ends up Complete here without
    // OnTimerComplete being called.
    state = running ? TimerState::Updated : TimerState::Complete;
    if (running) updateTime = 0;
}

void EnlargerTimer::onUpdate() {
    if (state != TimerState::Updated || engineTime() <= updateTime) return;
    updateTime = static_cast<float>(engineTime()) + updateInterval;
    float progress = GetTimerProgress();
    // Listeners get the last progress before the completion call, and it may lie above 1 or below
    // 0.
    OnTimerUpdate.doAction(progress);
    if (progress >= 1.0f || progress < kTurnedBack) {
        OnTimerComplete.doAction();
        state = TimerState::Complete;
    }
}

void describe(eng::TypeBuilder<EnlargerTimer>& t) {
    t.name("EnlargerTimer");
    t.field("updateInterval", &EnlargerTimer::updateInterval);
    // Neither this nor the state is stored, since InitTimer derives both from the profile's
    // window.
    t.field("updateTime", &EnlargerTimer::updateTime).notStored();
    t.field("state", &EnlargerTimer::state).notStored();
    t.method("StartTimer", &EnlargerTimer::StartTimer);
    t.method("ExitTimer", &EnlargerTimer::ExitTimer);
    t.method("TimeSkipTimer", &EnlargerTimer::TimeSkipTimer);
    t.method("GetTimerProgress", &EnlargerTimer::GetTimerProgress);
    t.method("InitTimer", &EnlargerTimer::InitTimer);
}

}  // namespace game
