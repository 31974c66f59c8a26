/*
 * Owns the state and coroutine frame of each started routine and drives them through resume and
 * finish. A frame's walk tests each slot of all_ and resumes what is due; finish empties the slot,
 * frees the frame and queues the waiters in ready_, which runReady drains after the walk. Slots
 * keep their index while a walk or drain is on, and compact closes the holes afterwards.
 */
#include "engine/scene/RoutineScheduler.h"

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/Time.h"

namespace eng {

namespace {
// Sums of frame deltas land a hair short of the same sum written out.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

// Frames are destroyed directly, not through finish, so no waiter is queued and no owner is
// touched.
RoutineScheduler::~RoutineScheduler() {
    // Components stop their routines as they go; this only frees what could be left.
    for (auto& s : all_)
        if (s && s->frame) std::exchange(s->frame, {}).destroy();
}

// Runs the body at once up to its first wait, so the returned handle may already belong to a
// finished routine.
RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    auto s = std::make_shared<RoutineState>();
    s->frame = routine.release();
    if (!s->frame)
        throw std::invalid_argument("StartCoroutine needs a routine that has not been started yet");
    s->scheduler = this;
    s->owner = &owner;
    // Must precede resume: the wait functions reach the state through the promise.
    s->frame.promise().state = s.get();
    s->slot = static_cast<int>(all_.size());
    all_.push_back(s);
    ++owner.routines_;
    RoutineHandle handle(s);
    resume(s);
    return handle;
}

// An ended routine is ignored before the owner is compared, so an old handle does not throw.
void RoutineScheduler::stop(const RoutineHandle& handle, const Component& owner) {
    auto s = handle.state_.lock();
    if (!s || s->finished) return;
    if (s->owner != &owner)
        throw std::invalid_argument("StopCoroutine: the routine belongs to another component");
    stopState(*s);
}

void RoutineScheduler::stopAll(Component& owner) {
    if (owner.routines_ == 0) return;
    // Goes by index because destroying a frame runs destructors that may start routines and grow
    // all_; finish empties slots without shifting them.
    for (std::size_t i = 0; i < all_.size(); ++i) {
        RoutineState* s = all_[i].get();
        if (s && s->owner == &owner && !s->finished) stopState(*s);
    }
}

void RoutineScheduler::stopState(RoutineState& s) {
    // A routine cannot free the frame it is running in; it ends at its next wait.
    if (s.running)
        s.stopRequested = true;
    else
        finish(s);
}

// Taken by value: finish drops the reference in all_, and this copy keeps the state alive until
// the end.
void RoutineScheduler::resume(std::shared_ptr<RoutineState> keep) {
    RoutineState& s = *keep;
    s.wait = RoutineState::Wait::Running;
    s.poll = nullptr;
    s.running = true;
    {
        DispatchGuard guard;
        s.frame.resume();
    }
    s.running = false;
    if (s.frame.done()) {
        // The error lives in the promise, inside the frame, so it is read before finish destroys
        // it.
        if (auto error = s.frame.promise().error) reportFailure(s.owner, "routine", error);
        finish(s);
    } else if (s.stopRequested) {
        finish(s);
    }
}

// The flag and the counts are settled before the frame is destroyed, so a destructor that stops
// this routine again returns at once. keep holds the state after its slot is reset.
void RoutineScheduler::finish(RoutineState& s) {
    if (s.finished) return;
    auto keep = s.shared_from_this();
    s.finished = true;
    --s.owner->routines_;
    all_[static_cast<std::size_t>(s.slot)].reset();
    ++holes_;
    // Destroying the frame runs the destructors of the routine's locals.
    if (auto frame = std::exchange(s.frame, {})) frame.destroy();
    // Waiters are only queued here. If this happens outside a frame run, they resume at the next
    // runFrame or runEndOfFrame.
    wakeWaiters(s);
}

void RoutineScheduler::wakeWaiters(RoutineState& s) {
    for (auto& w : s.waiters) {
        auto p = w.lock();
        if (p && !p->finished && p->wait == RoutineState::Wait::Routine) {
            p->wait = RoutineState::Wait::Ready;
            ready_.push_back(p);
        }
    }
    s.waiters.clear();
}

template <typename Due>
void RoutineScheduler::walk(Due due) {
    // A nonzero count makes compact return early, so indices stay valid even if a resumed routine
    // runs code that reaches it.
    ++walking_;
    // Routines started during the walk wait for the next one.
    const std::size_t n = all_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState* s = all_[i].get();
        if (s && !s->running && !s->finished && due(*s)) resume(all_[i]);
    }
    --walking_;
}

void RoutineScheduler::runFrame() {
    const auto frame = time_.frameCount();
    const double now = time_.frameTime();
    const double real = time_.realtimeSinceStartup();
    walk([&](RoutineState& s) {
        switch (s.wait) {
            case RoutineState::Wait::NextFrame:
                return s.sinceFrame < frame;
            case RoutineState::Wait::GameTime:
                // With until 2.5, a frame time of 2.4999995 is already due thanks to the
                // tolerance. The frame test keeps a zero-second wait from resuming in the frame it
                // began.
                return s.sinceFrame < frame && now + kTimeTolerance >= s.until;
            case RoutineState::Wait::RealTime:
                return s.sinceFrame < frame && real + kTimeTolerance >= s.until;
            case RoutineState::Wait::Poll:
                try {
                    DispatchGuard guard;
                    // No frame test here, so a condition can be asked again in the frame its wait
                    // began.
                    return s.poll(s.pollContext);
                } catch (...) {
                    reportFailure(s.owner, "routine condition", std::current_exception());
                    finish(s);
                    // finish may have released the last reference to s, so nothing touches it
                    // after this; false keeps walk from resuming the emptied slot.
                    return false;
                }
            default:
                return false;
        }
    });
    runReady();
    if (holes_ > 0) compact();
}

void RoutineScheduler::runEndOfFrame() {
    // Each slot is visited once, so a routine that waits for the end of frame again is held until
    // the next call.
    walk([](RoutineState& s) { return s.wait == RoutineState::Wait::EndOfFrame; });
    runReady();
    if (holes_ > 0) compact();
}

void RoutineScheduler::runReady() {
    ++walking_;
    // Repeats for chains: if A waits for B and B for C, the end of C resumes B in one pass, and if
    // B then ends, A follows in the next. Swapping lets resume append to ready_ while readyNow_ is
    // iterated.
    while (!ready_.empty()) {
        readyNow_.swap(ready_);
        for (auto& w : readyNow_) {
            auto p = w.lock();
            if (p && !p->finished && p->wait == RoutineState::Wait::Ready) resume(p);
        }
        readyNow_.clear();
    }
    --walking_;
}

void RoutineScheduler::compact() {
    if (walking_ > 0) return;
    std::size_t j = 0;
    for (std::size_t i = 0; i < all_.size(); ++i) {
        if (!all_[i]) continue;
        if (i != j) all_[j] = std::move(all_[i]);
        // finish clears all_ by slot, so a moved state needs its new index: in [A, empty, C], C
        // moves to 1 and the list shrinks to 2.
        all_[j]->slot = static_cast<int>(j);
        ++j;
    }
    all_.resize(j);
    holes_ = 0;
}

}  // namespace eng
