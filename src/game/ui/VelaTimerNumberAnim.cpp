/*
 * Turns game time into a number on a label. No value is summed up per frame: Value works it out
 * from the recorded moments of start, pause and stop, so the frame rate does not change it.
 * onUpdate calls UpdateLabel while the clock runs; that ends the run when finalTime is reached,
 * and show writes the text.
 */
#include "game/ui/VelaTimerNumberAnim.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

double VelaTimerNumberAnim::now() {
    return eng::Engine::current().time().time();
}

double VelaTimerNumberAnim::Value() const {
    if (!timerRun && !stopped_) return startTime;
    double elapsed = 0;
    if (timerRun) {
        const double t = now();
        elapsed = t - start - pauseDuration;
        // An open pause is not in pauseDuration yet, so it is taken off here and the value stands
        // still. Started at 10, paused at 13, read at 15: 5 - 2 = 3 seconds.
        if (pause) elapsed -= t - pauseStart;
    } else {
        elapsed = stop - start - pauseDuration;
    }
    return countingDown() ? startTime - elapsed : startTime + elapsed;
}

void VelaTimerNumberAnim::reset() {
    timerRun = false;
    pause = false;
    stopped_ = false;
    start = pauseStart = stop = pauseDuration = 0;
}

void VelaTimerNumberAnim::initTimer() {
    reset();
    UpdateLabel();
}

void VelaTimerNumberAnim::startTimer() {
    if (timerRun) return;
    // Pauses and the stop of an earlier run would otherwise count against this one.
    reset();
    timerRun = true;
    start = now();
}

void VelaTimerNumberAnim::pauseTimer() {
    // A clock that is not running has nothing to pause.
    if (pause || !timerRun) return;
    pause = true;
    pauseStart = now();
    UpdateLabel();
}

void VelaTimerNumberAnim::resumeTimer() {
    if (!pause) return;
    pause = false;
    pauseDuration += now() - pauseStart;
}

void VelaTimerNumberAnim::stopTimer() {
    // Stopping again would move the stop and so the value shown.
    if (!timerRun) return;
    // Must come before timerRun is cleared: Value looks at an open pause only while running, so an
    // unclosed one would count as elapsed time.
    resumeTimer();
    stop = now();
    timerRun = false;
    stopped_ = true;
}

void VelaTimerNumberAnim::UpdateLabel() {
    const double value = Value();
    if (timerRun) {
        const bool down = countingDown();
        // With startTime equal to finalTime the clock counts up and is reached at the first
        // update.
        const bool reached = down ? value <= finalTime : value >= finalTime;
        if (reached) {
            const double overshoot = down ? finalTime - value : value - finalTime;
            stopTimer();
            // Moves the stop back so that Value gives finalTime from now on: at 10.3 with
            // finalTime 10, stop goes back by 0.3.
            stop -= overshoot;
            show(finalTime);
            // Raised last, with the run already ended, so a handler may start a new one.
            onTimeEnd.doAction();
            return;
        }
    }
    show(value);
}

void VelaTimerNumberAnim::show(double value) {
    // Counting down, 0.2 still shows 1, so 0 appears only at the end; counting up, 9.8 shows 9.
    if (floatToFloor) value = countingDown() ? std::ceil(value) : std::floor(value);
    auto* label = timeText.get();
    if (!label) label = GetComponent<eng::Text>();
    if (!label) return;
    const float shown = static_cast<float>(value);
    if (!formatString.empty()) {
        try {
            label->text = eng::format::number(shown, formatString);
            return;
        } catch (const std::invalid_argument& e) {
            if (!formatLogged_) {
                // Set once per component, otherwise a bad format would be logged at each update.
                formatLogged_ = true;
                eng::log::error(gameObject().name() + ": VelaTimerNumberAnim cannot use the format \"" +
                                formatString + "\" (" + e.what() + "); whole numbers are shown");
            }
        }
    }
    label->text = eng::format::number(shown, "0");
}

void VelaTimerNumberAnim::onEnable() {
    initTimer();
    if (startWithEnable) startTimer();
}

void VelaTimerNumberAnim::onUpdate() {
    if (timerRun && !pause) UpdateLabel();
}

void describe(eng::TypeBuilder<VelaTimerNumberAnim>& t) {
    using T = VelaTimerNumberAnim;
    t.name("VelaTimerNumberAnim");
    t.field("startTime", &T::startTime);
    t.field("finalTime", &T::finalTime);
    t.field("start", &T::start).notStored();
    t.field("pauseStart", &T::pauseStart).notStored();
    t.field("stop", &T::stop).notStored();
    t.field("pauseDuration", &T::pauseDuration).notStored();
    t.field("timerRun", &T::timerRun).notStored();
    t.field("pause", &T::pause).notStored();
    t.field("timeText", &T::timeText);
    t.field("formatString", &T::formatString);
    t.field("floatToFloor", &T::floatToFloor);
    t.field("startWithEnable", &T::startWithEnable);
    t.method("initTimer", &T::initTimer);
    t.method("startTimer", &T::startTimer);
    t.method("pauseTimer", &T::pauseTimer);
    t.method("resumeTimer", &T::resumeTimer);
    t.method("stopTimer", &T::stopTimer);
    t.method("UpdateLabel", &T::UpdateLabel);
}

}  // namespace game
