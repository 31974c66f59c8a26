#pragma once
// Where playback of one clip stands, and which keyframe events a step passes.
//
// Time runs forward from the start as "played" seconds; the wrap mode maps it into the clip.
// A step from a to b passes every moment in (a, b], so an event on which a frame lands fires
// in that frame and not again in the next; the first step after start() also takes in its
// starting moment. Looping passes an event once per loop (an event at 0 and one at the end
// both fire at each wrap); ping-pong passes it on the way out and on the way back, and an
// event at a turning point once per turn. A step across many loops fires each of them, up to
// kMaxPasses loops per step (the oldest are skipped beyond that, so a huge delta cannot stall
// the frame).

#include <cstddef>

#include "engine/anim/AnimationClip.h"

namespace eng {

class ClipPlayhead {
public:
    static constexpr int kMaxPasses = 64;

    // Starts `clip` (not null; it must outlive the playhead's use of it) at `time` played seconds.
    void start(const AnimationClip& clip, AnimWrap wrap, double time);
    // Jumps to `time` played seconds; the next step takes in that moment, like a start.
    void jump(double time);
    bool started() const { return clip_ != nullptr; }
    void clear() { clip_ = nullptr; }

    // Moves on by dt >= 0 played seconds; the passed events come from forEachEvent.
    void advance(double dt);
    // Calls fire(event) for each event the last advance passed, in order, until fire returns
    // false (the playback was changed by the event, say).
    template <typename F>
    void forEachEvent(F&& fire) const;

    double played() const { return played_; }
    // Where in the clip, in [0, length].
    float clipTime() const;
    // Once and ClampForever: the end has been reached.
    bool reachedEnd() const;
    const AnimationClip* clip() const { return clip_; }
    AnimWrap wrap() const { return wrap_; }

private:
    // Calls fire for the events of pass k whose moment lies in the window; false when stopped.
    template <typename F>
    bool firePass(long long k, F& fire) const;
    bool inWindow(double moment) const {
        return (includeFrom_ ? moment >= from_ : moment > from_) && moment <= played_;
    }

    const AnimationClip* clip_ = nullptr;
    AnimWrap wrap_ = AnimWrap::Once;
    double played_ = 0;
    double from_ = 0;           // the last step's window is (from_, played_]
    bool includeFrom_ = false;  // ... or [from_, played_] for the first step after a start
    bool fresh_ = false;        // the next step is the first after a start or jump
};

template <typename F>
bool ClipPlayhead::firePass(long long k, F& fire) const {
    const auto& events = clip_->events();
    const double length = clip_->length();
    const double base = static_cast<double>(k) * length;
    const bool backward = wrap_ == AnimWrap::PingPong && k % 2 == 1;
    const std::size_t n = events.size();
    for (std::size_t i = 0; i < n; ++i) {
        const AnimationEvent& e = events[backward ? n - 1 - i : i];
        // A ping-pong turning point is one moment shared by two passes: it belongs to the one
        // that arrives there.
        if (wrap_ == AnimWrap::PingPong && k > 0 && e.time == (backward ? length : 0.0)) continue;
        const double moment = base + (backward ? length - e.time : e.time);
        if (inWindow(moment) && !fire(e)) return false;
    }
    return true;
}

template <typename F>
void ClipPlayhead::forEachEvent(F&& fire) const {
    if (!clip_ || clip_->events().empty()) return;
    const double length = clip_->length();
    const bool repeats = (wrap_ == AnimWrap::Loop || wrap_ == AnimWrap::PingPong) && length > 0;
    if (!repeats) {
        firePass(0, fire);
        return;
    }
    long long first = static_cast<long long>(from_ / length);
    const long long last = static_cast<long long>(played_ / length);
    if (last - first >= kMaxPasses) first = last - kMaxPasses + 1;
    for (long long k = first; k <= last; ++k)
        if (!firePass(k, fire)) return;
}

}  // namespace eng
