/*
 * Runs timers as components: a wait that calls back once its time is over, or a count that reports
 * evenly spaced values and then calls back. The static Add functions check their arguments, get a
 * timer, fill in its fields and call Play; onUpdate adds up time and calls step for a count. Stop
 * ends a timer with its finish callback, discard without it. Both set ended_, after which Play,
 * Stop, discard and the advance in onUpdate do nothing, so a callback may stop the timer that
 * called it.
 */
#include "game/ui/VelaAnimation.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {
void checkDuration(float duration) {
    // Infinity and NaN are refused because the elapsed time would never compare greater, and the
    // timer would not end.
    if (!std::isfinite(duration) || duration < 0)
        throw std::invalid_argument(
            "VelaAnimation: the duration must be a finite number of seconds >= 0, got " +
            std::to_string(duration));
}
}  // namespace

void VelaAnimation::checkCount(std::int64_t step, float duration) {
    // The step count divides the duration and the range.
    if (step < 1)
        throw std::invalid_argument("VelaAnimation: a count needs at least 1 step, got " +
                                    std::to_string(step));
    checkDuration(duration);
}

// With overwrite, the first timer on the object that has not ended is taken over, whatever its
// type, and the caller then replaces its finish callback without calling it. Otherwise a new
// component is added.
VelaAnimation& VelaAnimation::timerFor(eng::GameObject& obj, bool overwrite) {
    if (overwrite)
        for (auto* timer : obj.GetComponents<VelaAnimation>())
            if (!timer->ended_) {
                timer->Reset();
                return *timer;
            }
    return obj.AddComponent<VelaAnimation>();
}

VelaAnimation& VelaAnimation::AddWaitAnim(eng::GameObject& obj, float duration, FinishHandler finishHandler,
                                          bool isRealTimeAnim, bool disableDestroy) {
    checkDuration(duration);
    auto& timer = obj.AddComponent<VelaAnimation>();
    timer.animType = VelaAnimType::wait;
    timer.totalDuration = duration;
    timer.OnAnimFinish = std::move(finishHandler);
    timer.isRealTimeAnim = isRealTimeAnim;
    timer.dontDestroyAnim = disableDestroy;
    timer.Play();
    return timer;
}

VelaAnimation& VelaAnimation::AddCountAnim(eng::GameObject& obj, std::int64_t startNum, std::int64_t endNum,
                                           std::int64_t step, float duration, bool overwrite,
                                           IntHandler intervalHandler, FinishHandler finishHandler,
                                           bool isRealTimeAnim, bool disableDestroy) {
    // Checked ahead of timerFor, which may reset a running timer: bad arguments throw and leave
    // that timer counting as before.
    checkCount(step, duration);
    auto& timer = timerFor(obj, overwrite);
    timer.animType = VelaAnimType::counting;
    timer.fromInt = startNum;
    timer.toInt = endNum;
    timer.stepInt = step;
    timer.totalDuration = duration;
    timer.OnIntervalInt = std::move(intervalHandler);
    timer.OnAnimFinish = std::move(finishHandler);
    timer.isRealTimeAnim = isRealTimeAnim;
    timer.dontDestroyAnim = disableDestroy;
    timer.Play();
    return timer;
}

VelaAnimation& VelaAnimation::AddCountAnim(eng::GameObject& obj, std::int64_t startNum, std::int64_t endNum,
                                           std::int64_t step, float duration, IntHandler intervalHandler,
                                           FinishHandler finishHandler, bool isRealTimeAnim) {
    // This form adds a separate timer, and one that survives being disabled.
    return AddCountAnim(obj, startNum, endNum, step, duration, false, std::move(intervalHandler),
                        std::move(finishHandler), isRealTimeAnim, true);
}

VelaAnimation& VelaAnimation::AddCountFloatAnim(eng::GameObject& obj, float startNum, float endNum,
                                                std::int64_t step, float duration, bool overwrite,
                                                FloatHandler intervalHandler, FinishHandler finishHandler,
                                                bool disableDestroy) {
    checkCount(step, duration);
    auto& timer = timerFor(obj, overwrite);
    timer.animType = VelaAnimType::countingFloat;
    timer.fromFloat = startNum;
    timer.toFloat = endNum;
    timer.stepInt = step;
    timer.totalDuration = duration;
    timer.OnIntervalFloat = std::move(intervalHandler);
    timer.OnAnimFinish = std::move(finishHandler);
    // A float count offers no real-time choice; the flag is still written because a reused timer
    // may carry true.
    timer.isRealTimeAnim = false;
    timer.dontDestroyAnim = disableDestroy;
    timer.Play();
    return timer;
}

VelaAnimation& VelaAnimation::AddCountFloatAnim(eng::GameObject& obj, float startNum, float endNum,
                                                std::int64_t step, float duration,
                                                FloatHandler intervalHandler, FinishHandler finishHandler,
                                                bool disableDestroy) {
    return AddCountFloatAnim(obj, startNum, endNum, step, duration, false, std::move(intervalHandler),
                             std::move(finishHandler), disableDestroy);
}

// Cancels the object's timers without their finish callbacks, unlike the Stop that takes no
// argument.
void VelaAnimation::Stop(eng::GameObject& obj) {
    for (auto* timer : obj.GetComponents<VelaAnimation>())
        timer->discard();
}

void VelaAnimation::Play() {
    if (ended_) return;
    if (animType == VelaAnimType::wait) {
        animState = VelaAnimState::play;
        return;
    }
    // Tested again because stepInt is a registered field and can be set without passing
    // checkCount.
    if (stepInt < 1) throw std::invalid_argument("VelaAnimation: a count needs at least 1 step");
    // An equal start and end reports the end value once and finishes inside Play, so both
    // callbacks run before an Add function returns the timer.
    const bool same = animType == VelaAnimType::counting ? fromInt == toInt : fromFloat == toFloat;
    if (same) {
        if (animType == VelaAnimType::counting) {
            if (OnIntervalInt) OnIntervalInt(toInt);
        } else if (OnIntervalFloat) {
            OnIntervalFloat(toFloat);
        }
        Stop();
        return;
    }
    // 2 seconds in 4 steps give 0.5 seconds a step.
    intervalDuration = totalDuration / static_cast<float>(stepInt);
    animState = VelaAnimState::play;
}

void VelaAnimation::Stop() {
    if (ended_) return;
    // Set first, so that a repeated Stop, or an onDisable caused by the destroy, returns at once
    // and the finish callback runs at most once.
    ended_ = true;
    animState = VelaAnimState::wait;
    eng::Destroy(*this);
    // Moved out first: the callback may start a new timer on this one's object.
    if (auto finish = std::move(OnAnimFinish)) finish();
}

void VelaAnimation::discard() {
    if (ended_) return;
    ended_ = true;
    animState = VelaAnimState::wait;
    eng::Destroy(*this);
}

void VelaAnimation::Reset() {
    if (animType == VelaAnimType::wait) return;
    curTime = 0;
    // Steps run from 1 to stepInt; step 0 would report the start value.
    curStep = 1;
}

void VelaAnimation::onEnable() {
    // Taken afresh, so that time spent disabled is not counted as real time.
    oldRealTime = eng::Engine::current().time().realtimeSinceStartup();
}

void VelaAnimation::onDisable() {
    // A timer not marked to stay is dropped here, and its finish callback is not called.
    if (!dontDestroyAnim) discard();
}

void VelaAnimation::onUpdate() {
    const auto& time = eng::Engine::current().time();
    const double now = time.realtimeSinceStartup();
    realDeltaTime = static_cast<float>(now - oldRealTime);
    // Kept up to date even while not playing, so that a later Play does not begin with a jump of
    // the idle time.
    oldRealTime = now;
    if (ended_ || animState != VelaAnimState::play) return;
    const float elapsed = isRealTimeAnim ? realDeltaTime : time.smoothDeltaTime();
    curTime += elapsed * speed;
    if (animType == VelaAnimType::wait) {
        if (curTime > totalDuration) Stop();
        return;
    }
    if (curTime > intervalDuration) step();
}

void VelaAnimation::step() {
    // The excess over the interval is dropped, and a frame takes one step at most. With intervals
    // of 0.5 seconds and frames of 0.2, a step comes after 0.6, so four steps take 2.4 seconds
    // rather than 2.
    curTime = 0;
    if (animType == VelaAnimType::counting) {
        // Multiplying before dividing makes the last step land exactly on toInt: 0 to 10 in 4
        // steps gives 2, 5, 7, 10, where dividing first would give 2, 4, 6, 8.
        const std::int64_t value = fromInt + (curStep * (toInt - fromInt)) / stepInt;
        if (OnIntervalInt) OnIntervalInt(value);
    } else {
        const float value =
            fromFloat + (toFloat - fromFloat) * static_cast<float>(curStep) / static_cast<float>(stepInt);
        if (OnIntervalFloat) OnIntervalFloat(value);
    }
    if (ended_) return;  // the callback stopped it
    curStep += 1;
    if (curStep > stepInt) Stop();
}

void describe(eng::TypeBuilder<VelaAnimation>& t) {
    using A = VelaAnimation;
    t.name("VelaAnimation");
    t.field("dontDestroyAnim", &A::dontDestroyAnim);
    t.field("animState", &A::animState);
    t.field("animType", &A::animType);
    t.field("fromInt", &A::fromInt);
    t.field("toInt", &A::toInt);
    t.field("stepInt", &A::stepInt);
    t.field("curStep", &A::curStep);
    t.field("fromFloat", &A::fromFloat);
    t.field("toFloat", &A::toFloat);
    t.field("totalDuration", &A::totalDuration);
    t.field("intervalDuration", &A::intervalDuration);
    t.field("curTime", &A::curTime);
    t.field("formatString", &A::formatString);
    t.field("isRealTimeAnim", &A::isRealTimeAnim);
    t.field("speed", &A::speed);
    t.method("Play", &A::Play);
    // Stop is overloaded; the cast picks the member that takes no argument.
    t.method("Stop", static_cast<void (A::*)()>(&A::Stop));
    t.method("Reset", &A::Reset);
}

}  // namespace game
