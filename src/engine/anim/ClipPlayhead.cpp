/*
 * Keeps played time as an unwrapped running total and maps it into the clip only when clipTime()
 * is asked. start() and jump() leave an empty event window, which the next advance() opens.
 */
#include "engine/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

namespace eng {

void ClipPlayhead::start(const AnimationClip& clip, AnimWrap wrap, double time) {
    clip_ = &clip;
    wrap_ = wrap;
    jump(time);
}

void ClipPlayhead::jump(double time) {
    played_ = std::max(0.0, time);
    from_ = played_;
    fresh_ = true;
    includeFrom_ = false;
}

void ClipPlayhead::advance(double dt) {
    from_ = played_;
    includeFrom_ = fresh_;
    fresh_ = false;
    // A negative dt counts as 0, so the window never runs backward.
    played_ += std::max(0.0, dt);
}

float ClipPlayhead::clipTime() const {
    if (!clip_) return 0;
    const double length = clip_->length();
    if (length <= 0) return 0;
    switch (wrap_) {
        case AnimWrap::Loop:
            return static_cast<float>(std::fmod(played_, length));
        case AnimWrap::PingPong: {
            // With length 2 and played_ 3, r is 3 and the way back gives 4 - 3 = 1.
            const double r = std::fmod(played_, 2 * length);
            return static_cast<float>(r <= length ? r : 2 * length - r);
        }
        case AnimWrap::Once:
        case AnimWrap::ClampForever:
            break;
    }
    return static_cast<float>(std::min(played_, length));
}

bool ClipPlayhead::reachedEnd() const {
    if (!clip_) return false;
    const bool repeats = wrap_ == AnimWrap::Loop || wrap_ == AnimWrap::PingPong;
    return !repeats && played_ >= clip_->length();
}

}  // namespace eng
