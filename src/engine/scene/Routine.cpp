/*
 * Fills in the RoutineState of a routine that is about to suspend. The awaitables call these
 * functions from await_suspend, and the scheduler later reads the recorded wait to decide when to
 * resume. The promise's state pointer must be set before the body first runs, which
 * RoutineScheduler::start does.
 */
#include "engine/scene/Routine.h"

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"

namespace eng {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

// A default handle, an expired state and a finished one all give false.
bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->finished;
}

namespace routine_detail {

namespace {
RoutineState& suspending(Routine::promise_type& p, RoutineState::Wait wait) {
    RoutineState& s = *p.state;
    s.wait = wait;
    // The time and next-frame waits are due only in a frame later than this one.
    s.sinceFrame = s.scheduler->time().frameCount();
    return s;
}
}  // namespace

void waitNextFrame(Routine::promise_type& p) {
    suspending(p, RoutineState::Wait::NextFrame);
}

void waitSeconds(Routine::promise_type& p, double seconds, bool realTime) {
    RoutineState& s = suspending(p, realTime ? RoutineState::Wait::RealTime : RoutineState::Wait::GameTime);
    const Time& t = s.scheduler->time();
    // An absolute moment on the chosen clock: 0.5 seconds asked for at frame time 2.0 gives 2.5.
    // runFrame must compare it with the same clock.
    s.until = (realTime ? t.realtimeSinceStartup() : t.frameTime()) + seconds;
}

void waitEndOfFrame(Routine::promise_type& p) {
    suspending(p, RoutineState::Wait::EndOfFrame);
}

// The awaitables pass themselves as context, so the awaiter must stay alive until the wait ends.
void waitPoll(Routine::promise_type& p, bool (*poll)(void*), void* context) {
    RoutineState& s = suspending(p, RoutineState::Wait::Poll);
    s.poll = poll;
    s.pollContext = context;
}

// On false the caller's await_suspend returns false too, and the coroutine goes on without
// suspending.
bool waitRoutine(Routine::promise_type& p, const RoutineHandle& other) {
    auto target = other.state_.lock();
    if (!target || target->finished) return false;
    RoutineState& s = suspending(p, RoutineState::Wait::Routine);
    target->waiters.push_back(s.weak_from_this());
    return true;
}

RoutineHandle startSibling(Routine::promise_type& p, Routine r) {
    return p.state->owner->StartCoroutine(std::move(r));
}

// NaN and infinity throw; -2 becomes 0, which still waits for a later frame.
double checkedSeconds(float seconds, const char* what) {
    if (!std::isfinite(seconds))
        throw std::invalid_argument(std::string(what) + " needs a finite number of seconds");
    return seconds < 0 ? 0.0 : seconds;
}

}  // namespace routine_detail

}  // namespace eng
